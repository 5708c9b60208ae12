/*
 * Holds the program's name and its whole help text as one compile-time constant, of the type that
 * ReadCommandLine takes for the usage it shows when it refuses a command line.
 */
#pragma once

// What `relcalc --help` prints; the manual page tells the rest.

#include "suite/cli.h"

namespace relcalc {

// The pieces join into a single string, so each line needs its own \n: without it the next line
// runs on behind it. The text repeats facts that the code decides elsewhere and nothing here ties
// the two together: status 73 is kResultsFileStatus, "-" as the standard output is the rule of
// ResultRequest::path, and the option names are those the command line is read for. A change there
// has to be made here by hand. Being inline, the constant is one object however many sources
// include the header.
inline constexpr suite::ProgramUsage kUsage{
    "relcalc",
    "Usage: relcalc [--csv FILE] [--json FILE] [--plot FILE.svg] < ANSWERS\n"
    "       relcalc\n"
    "       relcalc -h | --help | --version | --closing-prompt\n"
    "\n"
    "Computes the reliability of a radio-electronic unit from the numbers and\n"
    "load factors of its elements: the total failure rate, the mean time between\n"
    "failures and the probability of failure-free operation. It asks its\n"
    "questions on an 80x25 terminal; when standard input is not a terminal, it\n"
    "reads the answers from it, one a line, and draws nothing. The report goes to\n"
    "the printer (lp), a file or the standard output.\n"
    "\n"
    "It speaks Russian, or English where the locale's messages ask for it: the\n"
    "list in LANGUAGE (unless the locale is C or POSIX), else the first of\n"
    "LC_ALL, LC_MESSAGES and LANG that is set, decides (en, en_GB:en,\n"
    "en_US.UTF-8). The figures, the keys (Y/N), the file names and the exit\n"
    "statuses are the same in both.\n"
    "\n"
    "  -h, --help        show this help and exit\n"
    "  --version         show the version and exit\n"
    "  --closing-prompt  ask for Enter to close the window, in the program's\n"
    "                    language, on the standard error and exit (for the\n"
    "                    terminal window of the menu entry)\n"
    "\n"
    "In scripted mode only, once the report is written (FILE - is the standard\n"
    "output; an existing file is replaced only by a complete new one):\n"
    "  --csv FILE        the report's tables as CSV: conditions, entry table,\n"
    "                    estimates, time table; UTF-8, a header row each, the\n"
    "                    figures as printed and in full (columns NAME_full)\n"
    "  --json FILE       the same tables as JSON\n"
    "  --plot FILE.svg   the picture: P(t) of MIN, MDL and MAX with To, the\n"
    "                    time table's five points, each type's share of L\n"
    "A result that cannot be written is told on the standard error; the run\n"
    "then ends with status 73. Example:\n"
    "  relcalc --csv results.csv --plot results.svg < answers.txt\n"
    "\n"
    "The manual page: man 1 relcalc\n"};

}  // namespace relcalc

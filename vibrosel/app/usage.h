/*
 * Holds the command-line help as one compile-time constant, with no code that runs. It pairs the
 * program's name with the full text, in the order suite::ProgramUsage takes them, and being inline
 * it can be included from several sources without a second definition. The text repeats by hand
 * the column names of batch/row.h, so a column added or renamed there needs the same change here.
 */
#pragma once

// What `vibrosel --help` prints; the manual page tells the rest.

#include "suite/cli.h"

namespace vibrosel {

// The compiler joins the adjacent literals with nothing between them, so each line of help needs
// its own \n. The example's doubled backslashes print as \n, which the shell's printf turns into
// line ends: the batch then gets the header m,f and two rows, the first with m 25 and f 30, and
// takes Y1, Y3, Kz and a from the defaults. In terms of batch::Summary, status 1 goes with
// failedRows above zero, 3 with kUnreadable or kBadHeader, 4 with kUnwritable.
inline constexpr suite::ProgramUsage kUsage{
    "vibrosel",
    "Usage: vibrosel [QT-OPTION...]\n"
    "       vibrosel --batch [FILE|-] [--plot PICTURE.svg]\n"
    "       vibrosel -h | --help | --version\n"
    "\n"
    "Choice of the four shock absorbers of a vibration-isolated unit, in one\n"
    "window. Numbers are read and written with the decimal separator of the\n"
    "locale (LC_ALL, else LC_NUMERIC, else LANG): a comma under a Russian locale,\n"
    "a full stop under C or English locales.\n"
    "\n"
    "The window's texts are English where the locale's messages ask for it. That\n"
    "locale is LC_ALL, else LC_MESSAGES, else LANG; unless it is C or POSIX, the\n"
    "list in LANGUAGE (such as en_GB:en), where set, is read in its place. The\n"
    "first entry that is English or Russian decides, for example LANG=en_US.UTF-8\n"
    "for English; otherwise (C, C.UTF-8, POSIX, any other language) the window\n"
    "shows its own Russian texts. Only the texts change: the error messages are\n"
    "English in both, and the decimal separator follows the numeric locale.\n"
    "\n"
    "  --batch [FILE|-]    compute every row of a CSV file (or of the standard\n"
    "                      input) as \"Calculate\" does, without a window or a\n"
    "                      display, and write the results as CSV on the standard\n"
    "                      output\n"
    "  --plot PICTURE.svg  with --batch: draw the transmissibility n and the\n"
    "                      isolation efficiency E against the frequency f for the\n"
    "                      batch's first row\n"
    "  -h, --help          show this help and exit\n"
    "  --version           show the version and exit\n"
    "\n"
    "Qt's own options are accepted, for example -platform NAME, -style NAME or\n"
    "-display DISPLAY; the program takes no other arguments. The window needs a\n"
    "display (DISPLAY or WAYLAND_DISPLAY): without one the program says so and\n"
    "exits with status 1.\n"
    "\n"
    "A batch's first line names its columns, in any order: m, Y1, Y3, Kz, f, a (a\n"
    "column left out takes the window's default). Each row gives one line: its\n"
    "columns as read, then Pa, P1, P3, v, n, E, Za, Zv, nv, f0 and error (empty,\n"
    "or the window's message; the results not reached are empty). Figures are\n"
    "read with a full stop always, and with the locale's separator too; they are\n"
    "written with a full stop. For example:\n"
    "\n"
    "  printf 'm,f\\n25,30\\n100,400\\n' | vibrosel --batch\n"
    "\n"
    "Exit status of a batch: 0 every row computed, 1 a row or more failed (each\n"
    "with its error), 2 a wrong command line, 3 the input cannot be read or its\n"
    "header is wrong, 4 the results or the picture cannot be written.\n"
    "\n"
    "The manual page: man 1 vibrosel\n"};

}  // namespace vibrosel

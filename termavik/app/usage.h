/*
 * Supplies the help text as one compile-time object, shared by the translation units that include
 * the header: the program's name first, then the whole text as a single string. The text restates
 * rules that the batch code carries out, so a change to the input or result columns, their order
 * or the exit statuses has to be made here as well.
 */
#pragma once

// What `termavik --help` prints; the manual page tells the rest.

#include "suite/cli.h"

namespace termavik {

// The adjacent literals join into one string; a comma after any of them but the last would split
// the text into separate initialisers. A printed line ends only where a literal holds \n. In the
// printf example the doubled backslash leaves a visible \n in the help, which the shell's printf
// turns into a line end when the user runs it. Column names keep their case, since the batch takes
// Lx and lx as two inputs. The batch statuses 0 to 3 are the values of BatchStatus.
inline constexpr suite::ProgramUsage kUsage{
    "termavik",
    "Usage: termavik [QT-OPTION...] [FILE | /p FILE | /pt FILE PRINTER]\n"
    "       termavik --batch [FILE|-] [--plot FILE.svg]\n"
    "       termavik -h | --help | --version\n"
    "\n"
    "First figures of the thermal regime of a unit in a casing. The figures are\n"
    "asked for in a dialog at start-up; the window shows nine result lines, which\n"
    "can be printed. Documents hold no data: Save writes a file of zero bytes.\n"
    "\n"
    "  FILE              open FILE\n"
    "  /p FILE           print on the default printer and exit\n"
    "  /pt FILE PRINTER  print on PRINTER and exit\n"
    "  --batch [FILE|-]  compute the rows of the CSV file FILE (or of the standard\n"
    "                    input) without a window and write their results as CSV\n"
    "                    on the standard output (see below)\n"
    "  --plot FILE.svg   with --batch: draw the first row's temperatures into\n"
    "                    FILE.svg\n"
    "  --                end of the options: a FILE named --name follows it\n"
    "                    (or write it as ./--name)\n"
    "  -h, --help        show this help and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "The switches may also be written -p and -pt, in either case. Qt's own\n"
    "options are accepted, for example -platform NAME or -style NAME. The window\n"
    "needs a display (DISPLAY or WAYLAND_DISPLAY): without one the program says\n"
    "so and exits with status 1.\n"
    "\n"
    "Batch runs: the first line names the inputs, in any order, by the fields\n"
    "b Lx Ly Lz nBoards P lx ly boardThickness caseThickness caseType Vg1 Vg2 Vgn\n"
    "layout b0 holesArea g tc tdop (caseType 0 sealed, 1 perforated; layout 0 on\n"
    "a chassis, 1 on parallel boards); a column left out takes the dialog's\n"
    "default. Numbers are written with \".\" (as in the dialog). Each row is read\n"
    "as the dialog reads it and is written back as read, followed by Sks lz Sz Skv\n"
    "sigma_ks tz tm1 tm2 beta as the window shows them and by error, the dialog's\n"
    "message for the field it concerns (empty when the row computed).\n"
    "  printf 'tc,tdop\\n20,50\\n45,50\\n' | termavik --batch\n"
    "Exit status of a batch: 0 every row computed, 1 a row failed (or --plot had\n"
    "no computed first row), 2 the command line or the header refused (an\n"
    "unknown column), 3 a file could not be read or written. No display needed.\n"
    "\n"
    "The dialog and the result lines are in English when English comes before\n"
    "Russian among the languages the environment names: LANGUAGE (a list, read\n"
    "unless the locale is C or POSIX), else LC_ALL, LC_MESSAGES or LANG (en,\n"
    "en_GB, en_US.UTF-8, ...). They are in Russian otherwise, under C, C.UTF-8\n"
    "and POSIX too. Numbers keep the full stop in every language.\n"
    "\n"
    "The manual page: man 1 termavik\n"};

}  // namespace termavik

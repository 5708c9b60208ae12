#pragma once

// What `termavik --help` prints; the manual page tells the rest.

#include "suite/cli.h"

namespace termavik {

inline constexpr suite::ProgramUsage kUsage{
    "termavik",
    "Usage: termavik [QT-OPTION...] [FILE | /p FILE | /pt FILE PRINTER]\n"
    "       termavik -h | --help | --version\n"
    "\n"
    "First figures of the thermal regime of a unit in a casing. The figures are\n"
    "asked for in a dialog at start-up; the window shows nine result lines, which\n"
    "can be printed. Documents hold no data: Save writes a file of zero bytes.\n"
    "\n"
    "  FILE              open FILE\n"
    "  /p FILE           print on the default printer and exit\n"
    "  /pt FILE PRINTER  print on PRINTER and exit\n"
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
    "The dialog and the result lines are in English when English comes before\n"
    "Russian among the languages the environment names: LANGUAGE (a list, read\n"
    "unless the locale is C or POSIX), else LC_ALL, LC_MESSAGES or LANG (en,\n"
    "en_GB, en_US.UTF-8, ...). They are in Russian otherwise, under C, C.UTF-8\n"
    "and POSIX too. Numbers keep the full stop in every language.\n"
    "\n"
    "The manual page: man 1 termavik\n"};

}  // namespace termavik

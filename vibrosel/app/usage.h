#pragma once

// What `vibrosel --help` prints; the manual page tells the rest.

#include "suite/cli.h"

namespace vibrosel {

inline constexpr suite::ProgramUsage kUsage{
    "vibrosel",
    "Usage: vibrosel [QT-OPTION...]\n"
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
    "  -h, --help  show this help and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Qt's own options are accepted, for example -platform NAME, -style NAME or\n"
    "-display DISPLAY; the program takes no other arguments. The window needs a\n"
    "display (DISPLAY or WAYLAND_DISPLAY): without one the program says so and\n"
    "exits with status 1.\n"
    "\n"
    "The manual page: man 1 vibrosel\n"};

}  // namespace vibrosel

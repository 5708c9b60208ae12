#pragma once

// What `relcalc --help` prints; the manual page tells the rest.

#include "suite/cli.h"

namespace relcalc {

inline constexpr suite::ProgramUsage kUsage{
    "relcalc",
    "Usage: relcalc\n"
    "       relcalc -h | --help | --version\n"
    "\n"
    "Computes the reliability of a radio-electronic unit from the numbers and\n"
    "load factors of its elements: the total failure rate, the mean time between\n"
    "failures and the probability of failure-free operation. It asks its\n"
    "questions on an 80x25 terminal; when standard input is not a terminal, it\n"
    "reads the answers from it, one a line, and draws nothing. The report goes to\n"
    "the printer (lp), a file or the standard output.\n"
    "\n"
    "  -h, --help  show this help and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "The manual page: man 1 relcalc\n"};

}  // namespace relcalc

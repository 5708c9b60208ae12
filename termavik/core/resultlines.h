#pragma once

#include <array>
#include <string>

#include "core/results.h"

namespace termavik {

inline constexpr int kResultLineCount = 9;

// One line of the results as it is drawn: reference point in logical units and
// its UTF-8 text.
struct ResultLine {
    int x;
    int y;
    std::string text;
};

using ResultLines = std::array<ResultLine, kResultLineCount>;

// Fixed point with six decimals and "." whatever the locale; every digit kept
// (the largest doubles need over 300 characters).
std::string FormatFixed6(double value);

// The nine lines of the results, line k at (10, 10 + 20 k).
ResultLines FormResultLines(const ThermalResults& results);

}  // namespace termavik

#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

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

// The catalogues' context of the lines' labels.
inline constexpr const char kResultLinesContext[] = "ResultLines";

// The labels of the nine lines in line order, as the programs' own texts
// write them ("Sкс", "СИГМАкс"): what a catalogue translates.
std::span<const char* const, kResultLineCount> ResultLabels();

// The nine lines of the results, line k at (10, 10 + 20 k): its label, " = "
// and the value.
ResultLines FormResultLines(const ThermalResults& results);
// The same with other labels, in line order (the translations of
// ResultLabels()); the figures and " = " stay as they are.
ResultLines FormResultLines(const ThermalResults& results,
                            std::span<const std::string_view, kResultLineCount> labels);

}  // namespace termavik

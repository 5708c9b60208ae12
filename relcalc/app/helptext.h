#pragma once

// The title of every screen and report, and the three help pages that explain
// the method, as CP866 text.

#include <array>
#include <string>

namespace relcalc {

inline constexpr int kHelpLineCount = 56;

// "   ***  РАСЧЕТ НАДЕЖНОСТИ РЭА НА ЭВМ  ***", 41 characters.
const std::string& TitleLine();

// The 56 help lines, at most 70 characters each; lines 19, 35 and 56 (index
// 18, 34, 55) close their pages with the hint "<ENTER>".
const std::array<std::string, kHelpLineCount>& HelpText();

}  // namespace relcalc

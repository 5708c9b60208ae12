#pragma once

// The title of every screen and report, and the three help pages that explain
// the method, as CP866 text converted while compiling.

#include <array>
#include <string_view>

namespace relcalc {

inline constexpr int kHelpLineCount = 56;

// "   ***  РАСЧЕТ НАДЕЖНОСТИ РЭА НА ЭВМ  ***", 41 characters.
std::string_view TitleLine();

// The 56 help lines, at most 70 characters each; lines 19, 35 and 56 (index
// 18, 34, 55) close their pages with the hint "<ENTER>".
const std::array<std::string_view, kHelpLineCount>& HelpText();

}  // namespace relcalc

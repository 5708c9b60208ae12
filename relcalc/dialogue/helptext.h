#pragma once

// The title of every screen and report, the head of their element tables,
// and the three help pages that explain the method, as CP866 text converted
// while compiling.

#include <array>
#include <string_view>

namespace relcalc {

inline constexpr int kHelpLineCount = 56;

// "   ***  РАСЧЕТ НАДЕЖНОСТИ РЭА НА ЭВМ  ***", 41 characters.
std::string_view TitleLine();

// " N           НАИМЕНОВАНИЕ           КОЛ-ВО  К/НАГР": the head of the
// entry table, and of the report's element table, which adds a column.
std::string_view TableHead();

// The 56 help lines, at most 70 characters each; lines 19, 35 and 56 (index
// 18, 34, 55) close their pages with the hint "<ENTER>".
const std::array<std::string_view, kHelpLineCount>& HelpText();

}  // namespace relcalc

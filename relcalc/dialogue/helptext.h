#pragma once

// The title of every screen and report, the head of their element tables,
// and the three help pages that explain the method, in the chosen language
// (core/texts.h), CP866.

#include <array>
#include <string_view>

namespace relcalc {

inline constexpr int kHelpLineCount = 56;
// The lines of the three pages; the last of each is the hint "<ENTER>".
inline constexpr std::array<int, 3> kHelpPageLines = {19, 16, 21};

// "   ***  РАСЧЕТ НАДЕЖНОСТИ РЭА НА ЭВМ  ***", 41 characters.
std::string_view TitleLine();

// " N           НАИМЕНОВАНИЕ           КОЛ-ВО  К/НАГР": the head of the
// entry table, and of the report's element table, which adds a column.
std::string_view TableHead();

// The 56 help lines, at most 70 characters each; lines 19, 35 and 56 (index
// 18, 34, 55) close their pages with the hint "<ENTER>".
std::array<std::string_view, kHelpLineCount> HelpText();

}  // namespace relcalc

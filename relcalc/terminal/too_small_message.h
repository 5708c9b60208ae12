#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace relcalc {

// The CP866 byte of the no-break space: blanks written as this byte join
// what stands on both sides of them into one piece for WrapText.
inline constexpr char kNoBreakSpace = '\xFF';

// Breaks CP866 text into lines of at most `width` characters at its blanks.
// A piece joined by no-break spaces is broken at them only when it does not
// fit a line by itself, and a word longer than a line is cut, so that no
// line is ever longer than `width`. The no-break spaces come out as blanks.
std::vector<std::string> WrapText(std::string_view cp866, int width);

// What a terminal of `columns` x `rows`, smaller than the 80 x 25 screen,
// shows until it is large enough: the sizes, and what the user can do, in
// CP866 lines that fit `columns`.
std::vector<std::string> TooSmallMessage(int columns, int rows);

}  // namespace relcalc

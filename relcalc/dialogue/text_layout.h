#pragma once

// The two layout helpers of the screens and the report.

#include <cstddef>
#include <string>
#include <string_view>

namespace relcalc {

inline std::string Blanks(int n) {
    return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, ' ');
}

// Right-aligned in `width` columns; a longer text is never cut.
inline std::string RightAligned(std::string_view text, int width) {
    return Blanks(width - static_cast<int>(text.size())).append(text);
}

}  // namespace relcalc

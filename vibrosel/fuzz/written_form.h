#pragma once

#include <string_view>

// True when `text` has the written form of a Fixed4 value: "-" only before a
// value that is not zero, the whole part without leading zeros ("0" below
// one), then either nothing or the separator and one to four decimals, the
// last of them not a zero. Shared by the fuzz targets, which check every text
// the program would show against it.
inline bool HasWrittenForm(std::string_view text, std::string_view separator) {
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.starts_with('-')) {
        text.remove_prefix(1);
        if (text == "0") return false;
    }
    std::size_t whole = 0;
    while (whole < text.size() && isDigit(text[whole]))
        ++whole;
    if (whole == 0 || (whole > 1 && text[0] == '0')) return false;
    std::string_view rest = text.substr(whole);
    if (rest.empty()) return true;
    if (!rest.starts_with(separator)) return false;
    std::string_view decimals = rest.substr(separator.size());
    if (decimals.empty() || decimals.size() > 4 || decimals.back() == '0') return false;
    for (char c : decimals)
        if (!isDigit(c)) return false;
    return true;
}

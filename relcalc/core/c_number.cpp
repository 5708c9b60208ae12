/*
 * Converts doubles with strtod and snprintf, which follow the locale's decimal point, and swaps
 * that point for "." on the way out and back on the way in. The locale is asked at each call, so a
 * change between calls is followed.
 */
#include "core/c_number.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace relcalc {
namespace {

// The decimal point of the locale the C library is in now (a test may have
// set one with a comma).
std::string_view LocaleDecimalPoint() {
    const char* point = std::localeconv()->decimal_point;
    return point && *point ? point : ".";
}

}  // namespace

double ReadCDouble(std::string_view text) {
    const std::string_view point = LocaleDecimalPoint();
    std::string local;
    local.reserve(text.size() + point.size());
    for (const char c : text) {
        if (c == '.') {
            local += point;
        } else {
            local += c;
        }
    }
    return std::strtod(local.c_str(), nullptr);
}

namespace {

int Print(char* buffer, std::size_t size, double value, char conversion, int precision) {
    return conversion == 'e' ? std::snprintf(buffer, size, "%.*e", precision, value)
                             : std::snprintf(buffer, size, "%.*f", precision, value);
}

}  // namespace

std::string WriteCDouble(double value, char conversion, int precision) {
    char small[64];
    // snprintf returns the length the whole text needs, even when the buffer cut it short. 1e300
    // with 'f' and precision 2 needs 304 characters, so it is printed a second time into a string
    // of that size.
    const int length = Print(small, sizeof small, value, conversion, precision);
    std::string text;
    if (length < 0) return text;
    if (static_cast<std::size_t>(length) < sizeof small) {
        text.assign(small, static_cast<std::size_t>(length));
    } else {
        // One more byte for the terminating null, which the last resize takes off again.
        text.resize(static_cast<std::size_t>(length) + 1);
        Print(text.data(), text.size(), value, conversion, precision);
        text.resize(static_cast<std::size_t>(length));
    }
    const std::string_view point = LocaleDecimalPoint();
    if (point != ".") {
        if (const std::size_t at = text.find(point); at != std::string::npos)
            text.replace(at, point.size(), ".");
    }
    return text;
}

}  // namespace relcalc

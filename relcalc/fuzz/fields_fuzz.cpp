// The field rules against a reference that rounds by hand on the exact
// decimal expansion of the double (which the C library's printf writes in
// full), and the documented widths: every field is right-aligned in w columns
// and never cut, and a scientific field of 8 to 17 columns with a two-digit
// exponent is exactly w characters.
//
// Input: byte 0 the width, byte 1 the decimals, bytes 2-9 the double's bits,
// bytes 10-17 the whole number's bits; missing bytes are zero.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/fields.h"

namespace {

constexpr int kMaxSignificant = 11;

std::string RightAligned(const std::string& text, int w) {
    const auto length = static_cast<int>(text.size());
    return length < w ? std::string(static_cast<std::size_t>(w - length), ' ') + text : text;
}

// Adds one unit at index `last` of a digit string; true when the carry ran
// out of the leftmost digit.
bool RoundUp(std::string& digits, std::size_t last) {
    for (std::size_t i = last + 1; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

// Keeps the digits before index `keep`, rounding half away from zero on the
// exact digits that follow, and zeroes the rest; a carry out of the front
// puts a "1" there. The string is exact, so a "5" alone decides a tie.
void RoundAt(std::string& digits, std::size_t keep) {
    if (keep >= digits.size()) return;
    const bool up = digits[keep] >= '5';
    std::fill(digits.begin() + static_cast<std::ptrdiff_t>(keep), digits.end(), '0');
    if (up && (keep == 0 || RoundUp(digits, keep - 1))) digits.insert(digits.begin(), '1');
}

std::string NonFinite(double x) {
    if (std::isnan(x)) return "NAN";
    return x < 0 ? "-INF" : "INF";
}

std::string ReferenceInt(long long v, int w) {
    std::string digits;
    auto magnitude =
        v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    return RightAligned((v < 0 ? "-" : "") + digits, w);
}

std::string ReferenceFixed(double x, int w, int d) {
    if (!std::isfinite(x)) return RightAligned(NonFinite(x), w);
    // A double has at most 1074 fraction digits, so this expansion is exact.
    static char buffer[1500];
    std::snprintf(buffer, sizeof buffer, "%.1080f", std::fabs(x));
    std::string digits(buffer);
    const std::size_t point = digits.find('.');
    digits.erase(point, 1);
    std::size_t integerDigits = point;
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    RoundAt(digits, std::min(integerDigits + static_cast<std::size_t>(d), first + kMaxSignificant));
    if (digits.size() > point + 1080) ++integerDigits;  // the carry added a digit in front
    std::string integer = digits.substr(0, integerDigits);
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    std::string text = (x < 0 ? "-" : "") + integer;
    if (d > 0) text += "." + digits.substr(integerDigits, static_cast<std::size_t>(d));
    return RightAligned(text, w);
}

std::string ReferenceSci(double x, int w, int* exponentOut) {
    *exponentOut = 0;
    if (!std::isfinite(x)) return RightAligned(NonFinite(x), w);
    const int significant = std::min(w >= 8 ? w - 6 : 2, kMaxSignificant);
    std::string digits(static_cast<std::size_t>(significant), '0');
    int exponent = 0;
    if (x != 0) {
        // A double has at most 767 significant digits: exact again.
        static char buffer[900];
        std::snprintf(buffer, sizeof buffer, "%.780e", std::fabs(x));
        std::string text(buffer);
        const std::size_t e = text.find('e');
        exponent = std::atoi(text.c_str() + e + 1);
        digits = text.substr(0, 1) + text.substr(2, e - 2);
        RoundAt(digits, static_cast<std::size_t>(significant));
        if (digits.size() > 781) ++exponent;
        digits.resize(static_cast<std::size_t>(significant));
    }
    *exponentOut = exponent;
    const int magnitude = std::abs(exponent);
    std::string text(1, x < 0 ? '-' : ' ');
    text += digits[0];
    text += '.';
    text += digits.substr(1);
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
    return RightAligned(text, w);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t bytes[18] = {};
    std::memcpy(bytes, data, std::min(size, sizeof bytes));
    const int w = bytes[0] % 41;
    const int d = bytes[1] % 41;
    double x = 0;
    long long v = 0;
    std::memcpy(&x, bytes + 2, sizeof x);
    std::memcpy(&v, bytes + 10, sizeof v);

    if (relcalc::FormatInt(v, w) != ReferenceInt(v, w)) __builtin_trap();
    if (relcalc::FormatFixed(x, w, d) != ReferenceFixed(x, w, d)) __builtin_trap();

    int exponent = 0;
    const std::string sci = relcalc::FormatSci(x, w);
    if (sci != ReferenceSci(x, w, &exponent)) __builtin_trap();
    if (std::isfinite(x) && w >= 8 && w <= 17 && std::abs(exponent) < 100 &&
        sci.size() != static_cast<std::size_t>(w))
        __builtin_trap();
    return 0;
}

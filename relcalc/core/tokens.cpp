#include "core/tokens.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace relcalc {
namespace {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Length of the run of decimal digits starting at pos.
std::size_t DigitRun(std::string_view text, std::size_t pos) {
    std::size_t end = pos;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return end - pos;
}

// A double is decided by at most 767 significant decimal digits (the most
// that a point halfway between two doubles has). Digits beyond those kept here
// only matter through whether any of them is non-zero, which one digit "1"
// after the kept ones stands for.
constexpr std::size_t kKeptDigits = 800;

// Exponents are capped far beyond the place of any digit a token in memory
// can hold: the power of ten still decides as the whole exponent would, and
// the sum of the two cannot overflow, however many exponent digits there are.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

// With value = 0.digits * 10^power, a power above 309 means at least 10^309,
// beyond the largest double, and one below -324 less than 10^-325, below half
// the smallest double: both are decided without converting.
constexpr std::int64_t kMaxPower = 309;
constexpr std::int64_t kMinPower = -324;

// A well-formed unsigned real token reduced to what decides its double: the
// significant digits (no leading or trailing zeros, cut to kKeptDigits with a
// sticky digit) and the exact power of ten P with value = 0.digits * 10^P.
struct Decimal {
    std::string digits;
    std::int64_t power = 0;
};

std::int64_t ExponentValue(std::string_view exponent) {
    bool negative = false;
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        negative = exponent[0] == '-';
        exponent.remove_prefix(1);
    }
    std::int64_t value = 0;
    for (char c : exponent)
        value = std::min(value * 10 + (c - '0'), kExponentCap);
    return negative ? -value : value;
}

Decimal Normalise(std::string_view integer, std::string_view fraction, std::string_view exponent) {
    const auto digitAt = [&](std::size_t i) {
        return i < integer.size() ? integer[i] : fraction[i - integer.size()];
    };
    const std::size_t total = integer.size() + fraction.size();
    std::size_t first = 0;
    while (first < total && digitAt(first) == '0')
        ++first;
    Decimal decimal;
    if (first == total) return decimal;  // zero
    std::size_t last = total - 1;
    while (digitAt(last) == '0')
        --last;
    const std::size_t count = last - first + 1;
    decimal.digits.reserve(std::min(count, kKeptDigits + 1));
    for (std::size_t i = first; i <= last && decimal.digits.size() < kKeptDigits; ++i)
        decimal.digits += digitAt(i);
    // The last digit is non-zero, so whatever was cut holds a non-zero digit.
    if (count > kKeptDigits) decimal.digits += '1';
    decimal.power = static_cast<std::int64_t>(integer.size()) - static_cast<std::int64_t>(first) +
                    ExponentValue(exponent);
    return decimal;
}

// The double nearest to 0.digits * 10^power, or nothing when that is beyond
// the largest double; a value too small for a double reads as zero.
// The common short answers ("0.5", "12") exactly, without the C library:
// fewer than 16 digits make an integer a double holds exactly, and so does
// a power of ten up to 10^22; one multiplication or division of the two is
// then rounded once, correctly. Nothing when the decimal is not that short.
std::optional<double> ShortNearestDouble(const Decimal& decimal) {
    constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const auto count = static_cast<long long>(decimal.digits.size());
    if (count > 15) return std::nullopt;
    // 0.DIGITS * 10^power == DIGITS * 10^scale
    const long long scale = decimal.power - count;
    if (scale < -22 || scale > 22) return std::nullopt;
    std::int64_t mantissa = 0;
    for (const char digit : decimal.digits)
        mantissa = mantissa * 10 + (digit - '0');
    const auto whole = static_cast<double>(mantissa);
    return scale >= 0 ? whole * kExactPowers[scale] : whole / kExactPowers[-scale];
}

std::optional<double> NearestDouble(const Decimal& decimal) {
    if (decimal.digits.empty() || decimal.power < kMinPower) return 0.0;
    if (decimal.power > kMaxPower) return std::nullopt;
    if (const auto value = ShortNearestDouble(decimal)) return value;
    // A short text now, the digits as a whole number with the exact power:
    // strtod rounds it correctly, and with no decimal point in it the locale
    // plays no part. (The C++ library of the WebAssembly build lacks
    // from_chars for double.) A value below the smallest double reads as 0.
    std::string text = decimal.digits;
    text += 'e';
    text += std::to_string(decimal.power - static_cast<long long>(decimal.digits.size()));
    const double value = std::strtod(text.c_str(), nullptr);
    if (std::isinf(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int16_t> ParseIntegerToken(std::string_view token) {
    bool negative = false;
    if (!token.empty() && (token[0] == '+' || token[0] == '-')) {
        negative = token[0] == '-';
        token.remove_prefix(1);
    }
    std::uint32_t base = 10;
    if (!token.empty() && token[0] == '$') {
        base = 16;
        token.remove_prefix(1);
    }
    if (token.empty()) return std::nullopt;
    // The magnitude is capped just above the 16-bit range so long tokens cannot overflow.
    constexpr std::uint32_t kCap = 1u << 16;
    std::uint32_t magnitude = 0;
    for (char c : token) {
        const int digit = base == 16 ? HexValue(c) : (IsDigit(c) ? c - '0' : -1);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + static_cast<std::uint32_t>(digit);
        if (magnitude > kCap) magnitude = kCap;
    }
    const std::int32_t value =
        negative ? -static_cast<std::int32_t>(magnitude) : static_cast<std::int32_t>(magnitude);
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

std::optional<double> ParseRealToken(std::string_view token) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < token.size() && (token[pos] == '+' || token[pos] == '-')) {
        negative = token[pos] == '-';
        ++pos;
    }
    const std::string_view integer = token.substr(pos, DigitRun(token, pos));
    pos += integer.size();
    std::string_view fraction;
    if (pos < token.size() && token[pos] == '.') {
        fraction = token.substr(pos + 1, DigitRun(token, pos + 1));
        if (fraction.empty()) return std::nullopt;
        pos += 1 + fraction.size();
    } else if (integer.empty()) {
        return std::nullopt;
    }
    std::string_view exponent;
    if (pos < token.size() && (token[pos] == 'E' || token[pos] == 'e')) {
        const std::size_t exponentStart = ++pos;
        if (pos < token.size() && (token[pos] == '+' || token[pos] == '-')) ++pos;
        const std::size_t exponentDigits = DigitRun(token, pos);
        if (exponentDigits == 0) return std::nullopt;
        pos += exponentDigits;
        exponent = token.substr(exponentStart, pos - exponentStart);
    }
    if (pos != token.size()) return std::nullopt;

    // Too large or too small is decided on the exact power of ten, however
    // many digits the token has, and the sign is applied last so that "-0"
    // and a negative value too small for a double read as -0.
    const auto value = NearestDouble(Normalise(integer, fraction, exponent));
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

}  // namespace relcalc

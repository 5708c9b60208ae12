#include "core/tokens.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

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

// Rough decimal exponent of a well-formed real token without its sign. Only
// its sign is used, to tell a value too large for a double from one too small.
long DecimalMagnitude(std::string_view number) {
    const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, exponentAt);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos) return -1;  // zero
    long magnitude =
        first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point - 1);
    long exponent = 0;
    std::size_t pos = exponentAt + 1;
    const bool negative = pos < number.size() && number[pos] == '-';
    if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) ++pos;
    for (; pos < number.size(); ++pos)
        exponent = std::min(exponent * 10 + (number[pos] - '0'), 100000L);
    return magnitude + (negative ? -exponent : exponent);
}

}  // namespace

std::optional<std::int16_t> ParseIntegerToken(std::string_view token) {
    bool negative = false;
    if (!token.empty() && (token[0] == '+' || token[0] == '-')) {
        negative = token[0] == '-';
        token.remove_prefix(1);
    }
    int base = 10;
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
        magnitude = magnitude * base + digit;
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
    const std::size_t numberStart = pos;
    const std::size_t intDigits = DigitRun(token, pos);
    pos += intDigits;
    if (pos < token.size() && token[pos] == '.') {
        const std::size_t fractionDigits = DigitRun(token, pos + 1);
        if (fractionDigits == 0) return std::nullopt;
        pos += 1 + fractionDigits;
    } else if (intDigits == 0) {
        return std::nullopt;
    }
    if (pos < token.size() && (token[pos] == 'E' || token[pos] == 'e')) {
        ++pos;
        if (pos < token.size() && (token[pos] == '+' || token[pos] == '-')) ++pos;
        const std::size_t exponentDigits = DigitRun(token, pos);
        if (exponentDigits == 0) return std::nullopt;
        pos += exponentDigits;
    }
    if (pos != token.size()) return std::nullopt;

    // from_chars is locale-free and correctly rounded; it takes no "+" sign,
    // so the sign is applied here.
    const std::string_view number = token.substr(numberStart);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small for a double reads as zero; too large is refused.
        if (DecimalMagnitude(number) > 0) return std::nullopt;
        value = 0;
    } else if (error != std::errc{} || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace relcalc

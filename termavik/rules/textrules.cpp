#include "rules/textrules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t CountDigits(std::string_view s, std::size_t from) {
    std::size_t i = from;
    while (i < s.size() && IsDigit(s[i]))
        ++i;
    return i - from;
}

// Decides a number's value from its digits and its exact decimal magnitude.
// The decimal exponent of the leading significant digit is found exactly
// (an exponent is kept up to 10^17, far beyond any distance digits in memory
// can make up for), so a value far out of the double range is an infinity or
// zero however its text is spread between mantissa and exponent. Inside the
// range the digits go to std::from_chars in a short normal form: the first
// 800 significant digits and, when any digit after them is not zero, one
// more "1", which is enough to round as the whole text would (a value halfway
// between two doubles never needs more than 767 digits).
double ValueOf(std::string_view intPart, std::string_view fracPart, long long exponent) {
    constexpr std::size_t kKeptDigits = 800;
    std::string digits;
    long long leadExponent = 0;  // decimal exponent of the first significant digit
    bool found = false;
    bool dropped = false;
    const auto take = [&](std::string_view part, long long firstExponent) {
        for (std::size_t i = 0; i < part.size(); ++i) {
            if (!found && part[i] == '0') continue;
            if (!found) {
                found = true;
                leadExponent = firstExponent - static_cast<long long>(i);
            }
            if (digits.size() < kKeptDigits)
                digits.push_back(part[i]);
            else if (part[i] != '0')
                dropped = true;
        }
    };
    take(intPart, static_cast<long long>(intPart.size()) - 1);
    take(fracPart, -1);
    if (!found) return 0.0;
    const long long magnitude = leadExponent + exponent;
    // The largest double is below 1e309, the smallest above 1e-325.
    if (magnitude > 310) return HUGE_VAL;
    if (magnitude < -330) return 0.0;
    if (dropped) digits.push_back('1');
    // The digits as a whole number with its power: strtod rounds it
    // correctly, and with no decimal point in it the locale plays no part.
    // Beyond the range it gives an infinity or zero, as the checks above do.
    // (The C++ library of the WebAssembly build lacks from_chars for double.)
    const long long power = magnitude + 1 - static_cast<long long>(digits.size());
    const std::string normal = digits + "e" + std::to_string(power);
    return std::strtod(normal.c_str(), nullptr);
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    std::string_view s = TrimBlanks(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    const std::size_t intDigits = CountDigits(s, 0);
    std::size_t i = intDigits;
    std::size_t fracDigits = 0;
    if (i < s.size() && s[i] == '.') {
        fracDigits = CountDigits(s, i + 1);
        i += 1 + fracDigits;
    }
    if (intDigits + fracDigits == 0) return std::nullopt;
    const std::string_view intPart = s.substr(0, intDigits);
    const std::string_view fracPart = fracDigits ? s.substr(intDigits + 1, fracDigits) : "";
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        const std::size_t expDigits = CountDigits(s, j);
        if (expDigits == 0) return std::nullopt;
        constexpr long long kExponentLimit = 100000000000000000;  // 10^17
        for (std::size_t k = j; k < j + expDigits; ++k) {
            if (exponent < kExponentLimit) exponent = exponent * 10 + (s[k] - '0');  // saturates
        }
        if (expNegative) exponent = -exponent;
        i = j + expDigits;
    }
    if (i != s.size()) return std::nullopt;
    const double value = ValueOf(intPart, fracPart, exponent);
    return negative ? -value : value;
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    std::string_view s = TrimBlanks(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || CountDigits(s, 0) != s.size()) return std::nullopt;
    long long magnitude = 0;
    for (char c : s) {
        magnitude = magnitude * 10 + (c - '0');
        // A count that no 32-bit field can hold is no integer of the field.
        if (magnitude > static_cast<long long>(INT32_MAX) + 1) return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

namespace {

// A text of the C library's printf made locale-free: the locale's decimal
// point, whatever bytes it is, is put back as "." (the application object
// sets the C library's locale from the environment); "inf" and "nan" have
// none.
std::string WithFullStop(std::string_view text) {
    const auto isPart = [](char c) { return IsDigit(c) || c == '-' || c == '+' || c == 'e'; };
    std::size_t point = 0;
    while (point < text.size() && isPart(text[point]))
        ++point;
    if (point == 0 || point == text.size() || !IsDigit(text[point - 1])) return std::string(text);
    std::size_t rest = point;
    while (rest < text.size() && !isPart(text[rest]))
        ++rest;
    std::string normal(text.substr(0, point));
    normal += '.';
    normal += text.substr(rest);
    return normal;
}

// printf's conversion of `value` with one precision, locale-free; the texts
// here are short ("%.17e" at most, or "%.Nf" of a value below 1e17).
std::string Printed(const char* format, int precision, double value) {
    char buf[64];
    const int length = std::snprintf(buf, sizeof buf, format, precision, value);
    if (length <= 0 || length >= static_cast<int>(sizeof buf)) return std::string();
    return WithFullStop(std::string_view(buf, static_cast<std::size_t>(length)));
}

}  // namespace

// "%.15g" of the C library, which std::to_chars with general notation and a
// precision is defined to be (the WebAssembly build's C++ library lacks
// to_chars for double).
std::string FormatGeneral(double value) {
    return Printed("%.*g", 15, value);
}

// The fewest significant digits that read back as the same double (17
// always do), read back by the exchange's own rule, so that the text is one
// the dialog and the batch take as exactly this value. Written without an
// exponent from 1e-5 up to below 1e17, as a person writes figures.
std::string FormatRoundTrip(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    for (int digits = 1;; ++digits) {
        const std::string scientific = Printed("%.*e", digits - 1, value);
        if (digits < 17 && ParseNumber(scientific) != value) continue;
        const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
        if (exponent < -5 || exponent >= 17) return scientific;
        return Printed("%.*f", std::max(0, digits - 1 - exponent), value);
    }
}

std::string NumberMessage() {
    return "Enter a number.";
}
std::string IntegerMessage() {
    return "Enter an integer.";
}
std::string RangeMessage(const std::string& low, const std::string& high) {
    return "Enter a value between " + low + " and " + high + ".";
}

std::optional<std::string> ReadField(std::string_view text, double& field) {
    const std::optional<double> value = ParseNumber(text);
    if (!value) return NumberMessage();
    field = *value;
    return std::nullopt;
}

std::optional<std::string> ReadField(std::string_view text, std::int32_t& field) {
    const std::optional<std::int32_t> value = ParseInteger(text);
    if (!value) return IntegerMessage();
    field = *value;
    return std::nullopt;
}

// Written so that a not-a-number value, which no comparison admits, is out
// of range too.
std::optional<std::string> CheckRange(double value, double min, double max) {
    if (value >= min && value <= max) return std::nullopt;
    return RangeMessage(FormatGeneral(min), FormatGeneral(max));
}

std::optional<std::string> CheckRange(std::int32_t value, std::int32_t min, std::int32_t max) {
    if (value >= min && value <= max) return std::nullopt;
    return RangeMessage(std::to_string(min), std::to_string(max));
}

std::string FieldText(double value) {
    return FormatGeneral(value);
}

std::string FieldText(std::int32_t value) {
    return std::to_string(value);
}

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vibrosel {

// The program's only number type: a decimal with four places, held as a signed
// count of ten-thousandths, so that every shown digit is exact.
struct Fixed4 {
    std::int64_t scaled = 0;

    static constexpr std::int64_t kScale = 10000;
    static constexpr Fixed4 FromScaled(std::int64_t s) { return Fixed4{s}; }
    friend constexpr bool operator==(Fixed4, Fixed4) = default;
};

// Reads a typed number: blanks, an optional sign, digits with at most one
// decimal separator (at least a digit or the separator), an optional exponent,
// blanks. The decimal value is rounded to four places, ties to even, without
// ever passing through a binary float. Empty text, any other character, or a
// value beyond the range of Fixed4 gives nothing.
std::optional<Fixed4> ParseFixed4(std::string_view text, std::string_view separator);

// Writes the exact value: at most four decimals, no trailing zeros, no
// separator for a whole number, a "0" before the separator below one.
std::string FormatFixed4(Fixed4 value, std::string_view separator);

}  // namespace vibrosel

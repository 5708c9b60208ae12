#pragma once

// The token rules of the number reads. The console input buffer cuts a token
// (everything up to the next blank, control character or line end) and hands
// it here; these functions decide what the token means, independently of the
// C library's locale, so a German or Russian LANG never turns "0,5" into a
// number or "0.5" into an error.

#include <cstdint>
#include <optional>
#include <string_view>

namespace relcalc {

// What ends a token and is skipped before one: the blank and every control
// character (line ends included).
constexpr bool IsTokenSeparator(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
}

// An optional "+" or "-", then decimal digits or "$" and hexadecimal digits.
// Values outside the 16-bit range are refused rather than cut to their low 16
// bits, so that a typed 65586 never becomes an accepted 50.
std::optional<std::int16_t> ParseIntegerToken(std::string_view token);

// An optional sign, digits, optionally "." and digits (a token may also start
// with "." and digits), optionally "E" or "e", an optional sign and digits.
// The full stop is the only decimal separator. The value is the double
// nearest to the exact decimal value of the token, however many digits it has;
// a value that rounds beyond the largest double is refused, and one that
// rounds below the smallest reads as zero (with the token's sign).
std::optional<double> ParseRealToken(std::string_view token);

}  // namespace relcalc

#pragma once

// Doubles to and from text through the C library, with "." as the decimal
// point whatever locale the process is in. The C library converts exactly
// (correct rounding, ties to even), as the program's field and token rules
// need; it is used here in place of <charconv>'s floating-point conversions,
// whose static code and tables would take a third of the program's memory.

#include <cstddef>
#include <string>
#include <string_view>

namespace relcalc {

// The value of a decimal text in the C library's syntax (digits, ".",
// an exponent), correctly rounded; ±infinity beyond the largest double.
double ReadCDouble(std::string_view text);

// printf's "%.*e" ('e') or "%.*f" ('f') of a finite value.
std::string WriteCDouble(double value, char conversion, int precision);

}  // namespace relcalc

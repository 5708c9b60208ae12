#pragma once

// The field rules with which the entry table and the report write numbers.
// They round half away from zero on the exact binary value of the double and
// never depend on the C library's locale. A text right-aligned in w columns
// gets blanks on its left; a text wider than w is never cut.

#include <cstdint>
#include <string>

namespace relcalc {

// The decimal digits of v, "-" before them when v is negative.
std::string FormatInt(std::int64_t v, int w);

// |x| rounded to d decimals, integer part at least "0", then "." and exactly d
// decimals when d > 0; "-" before it when x is negative. At most 11
// significant digits are shown: further digits come out as "0".
// Infinities print as "INF" / "-INF" and NaN as "NAN".
std::string FormatFixed(double x, int w, int d);

// A sign character (blank or "-"), one digit, ".", s - 1 digits, "E", the
// exponent's sign and at least two exponent digits, where s = w - 6 for
// w >= 8, else 2, and at most 11. A carry into a new leading digit raises the
// exponent. Zero is written with digit 0 and exponent "+00".
std::string FormatSci(double x, int w);

// The fewest significant digits that read back (by the real token rule of
// the reads, core/tokens.h) as exactly this double, with "." whatever the
// locale: without an exponent from 1e-4 up to below 1e16 ("0.58", "1000",
// "72807.4"), otherwise as printf's "%e" writes it ("5.8e-08"), where
// Python's repr draws the same line; "inf", "-inf" and "nan" for the values
// that are no number. For the figures that leave the program beside the
// report, so that nothing it rounds is lost.
std::string FormatRoundTrip(double x);

}  // namespace relcalc

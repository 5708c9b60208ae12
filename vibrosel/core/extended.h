#pragma once

#include <cstdint>
#include <limits>

namespace vibrosel {

// The computation's arithmetic is that of the x87 80-bit extended format: its
// last digits (and which inputs fault) depend on the 64-bit significand.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended format");
static_assert(std::numeric_limits<long double>::is_iec559);

using Extended = long double;

// Builds an extended value from its biased 15-bit exponent field and its
// 64-bit significand (explicit leading bit); positive sign.
Extended ExtendedFromBits(std::uint16_t exponent, std::uint64_t significand);

// The constants of the method, bit for bit as the program has always used
// them: each was rounded once to extended precision, and h is one unit in the
// last place above the value nearest to 188.4 (it is 6.28 * 30 computed in
// extended precision), which decides the last digit of some amplitudes.
struct Constants {
    Extended g;  // 9.8
    Extended k;  // 1 / (2 pi)
    Extended p;  // 2 pi
    Extended d;  // 6.28
    Extended h;  // 188.4, one ulp high
};
const Constants& MethodConstants();

}  // namespace vibrosel

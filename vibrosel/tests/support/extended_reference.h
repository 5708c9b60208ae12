#pragma once

// Every operation of the software Extended against the processor's x87
// format on the same operands, bit for bit: shared by the differential
// program (bench/) and the fuzz target (fuzz/). x86-64 only.

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/extended.h"
#include "tests/support/native_extended.h"

namespace vibrosel_test {

enum ExtendedOp : unsigned {
    kAdd,
    kSub,
    kMul,
    kDiv,
    kSqrt,
    kRound,
    kToInt64,
    kFromInt64,
    kCompare,
    kOpCount
};
inline const char* const kExtendedOpNames[kOpCount] = {
    "add", "sub", "mul", "div", "sqrt", "round", "to_int64", "from_int64", "compare"};

// The same result: the same 80 bits, except that where the processor gives a
// NaN (it makes its own for an invalid operation) the type must give its one
// NaN. A division by zero, where the processor gives an infinity, is the one
// place where the type gives the NaN by design; callers leave it out.
inline bool Agrees(vibrosel::Extended x, long double native) {
    if (std::isnan(native)) return x.IsNaN();
    return SameBits(x, native);
}

// The processor's answer to ToInt64: an integer within the int64 range.
inline std::optional<std::int64_t> NativeToInt64(long double integer) {
    if (!(integer >= -0x1p63L && integer < 0x1p63L)) return std::nullopt;
    return static_cast<std::int64_t>(integer);
}

inline int Order(long double a, long double b) {
    return (a < b ? 1 : 0) | (a == b ? 2 : 0) | (a > b ? 4 : 0) | (a <= b ? 8 : 0) |
           (a >= b ? 16 : 0) | (a != b ? 32 : 0);
}
inline int Order(vibrosel::Extended a, vibrosel::Extended b) {
    return (a < b ? 1 : 0) | (a == b ? 2 : 0) | (a > b ? 4 : 0) | (a <= b ? 8 : 0) |
           (a >= b ? 16 : 0) | (a != b ? 32 : 0);
}

// Runs every operation on a and b (sqrt, round and to_int64 on a; from_int64
// on `integer`) and returns one bit per operation that disagrees. Both
// operands must lie in the type's domain (normal numbers, zeros, the NaN).
inline unsigned Disagreements(vibrosel::Extended a, vibrosel::Extended b, std::int64_t integer) {
    using vibrosel::Extended;
    const long double na = ToNative(a), nb = ToNative(b);
    unsigned bad = 0;
    auto check = [&bad](ExtendedOp op, bool same) {
        if (!same) bad |= 1u << op;
    };
    check(kAdd, Agrees(a + b, na + nb));
    check(kSub, Agrees(a - b, na - nb));
    check(kMul, Agrees(a * b, na * nb));
    if (b != 0) check(kDiv, Agrees(a / b, na / nb));
    check(kSqrt, Agrees(Sqrt(a), std::sqrt(na)));
    const Extended rounded = RoundToInteger(a);
    const long double nativeRounded = std::nearbyint(na);
    check(kRound, Agrees(rounded, nativeRounded));
    check(kToInt64, ToInt64(rounded) == NativeToInt64(nativeRounded));
    check(kFromInt64, SameBits(Extended(integer), static_cast<long double>(integer)));
    check(kCompare, Order(a, b) == Order(na, nb));
    return bad;
}

// An operand in the type's domain from raw bits, shared by the random
// differential program and the fuzz target. `kind` picks its sort: zeros,
// the NaN, integers (exact conversions, as the computation makes them),
// normal numbers with full or short significands (short ones make exact
// ties), squares and their neighbours (roots next to a half or exact), and
// numbers beside `near` (cancellation, results next to a half).
// Exponents stay within 2^+-4200, so that no product, quotient or sum leaves
// the normal range.
inline vibrosel::Extended MakeOperand(unsigned kind, std::uint16_t bits, std::uint64_t significand,
                                      vibrosel::Extended near) {
    using vibrosel::Extended;
    constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
    const std::uint16_t sign = bits & Extended::kSignBit;
    auto normal = [&](int exponent, std::uint64_t sig) {
        return Extended::FromBits(static_cast<std::uint16_t>(sign | (Extended::kBias + exponent)),
                                  sig | kTop);
    };
    switch (kind % 16) {
        case 0:
            return Extended::FromBits(sign, 0);
        case 1:
            return Extended::QuietNaN();
        case 2:
            return Extended(static_cast<std::int64_t>(significand) >> (bits % 64));
        case 3:
            return Extended(static_cast<std::int64_t>(significand % 2001) - 1000);
        case 4:
        case 5:
        case 6:
        case 7:
            return normal(bits % 8001 - 4000, significand);
        case 8:
        case 9:
            return normal(bits % 8001 - 4000,
                          significand & (~std::uint64_t{0} << ((bits >> 9) % 64)));
        case 13: {  // a square of 32 bits, or one unit in the last place beside it
            const std::uint64_t root = (significand >> 32) | (std::uint64_t{1} << 31);
            const std::uint64_t square = root * root;
            const std::uint64_t normalized = square << std::countl_zero(square);
            return normal(bits % 201 - 100, normalized + (bits >> 9) % 3 - 1);
        }
        case 14:
        case 15:
            return normal(bits % 141 - 70, significand & (~std::uint64_t{0} << (bits % 64)));
        default:
            break;
    }
    const std::uint16_t nearExponent = near.signExponent() & Extended::kExponentMask;
    if (near.IsNaN() || nearExponent == 0) return normal(bits % 141 - 70, significand);
    if (kind % 16 == 12) {
        // Half a unit in the last place of `near`, and a bit or three below:
        // a sum or difference lies just beside a tie, decided by the sticky
        // bits (and, in a difference, their borrow).
        const int exponent = nearExponent - Extended::kBias - 64 - bits % 3;
        return normal(exponent, significand & 7);
    }
    const int exponent = nearExponent - Extended::kBias + (bits >> 8) % 5 - 2;
    const int shift = bits % 64;
    return normal(exponent, near.significand() ^ (shift == 0 ? 0 : significand >> shift));
}

}  // namespace vibrosel_test

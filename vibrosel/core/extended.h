#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>

namespace vibrosel {

// A number in the x87 80-bit extended format (sign, 15-bit biased exponent,
// 64-bit significand with an explicit leading bit), computed with integer
// operations only, so that every machine gives the computation the same bits
// that the x87 processor gives it.
//
// It holds exactly what the computation needs: normal numbers, both zeros and
// one quiet NaN. Every operation is rounded once to the 64-bit significand,
// to nearest, ties to even, as the x87 processor does at its default
// precision and rounding. There are no subnormal numbers, no infinities and
// no exception flags: the computation's operands are scaled 64-bit integers
// and a few products and quotients of them, which stay between 2^-80 and
// 2^260 even for the extreme inputs (the largest is the square of
// 1 - 2v + v^2 at scale 10^8, the smallest 9.8 divided by about 2^73), far
// inside the normal range of 2^-16382 to 2^16384. A result outside the
// normal range breaks that assumption and is asserted. A division by zero and
// the root of a negative number give the NaN (the processor would give an
// infinity or its own NaN); the computation tests for them itself and reports
// the fault. Any operation with the NaN gives the NaN, so that a value
// computed after a fault carries on as NaN.
class Extended {
  public:
    constexpr Extended() = default;  // +0

    // Exact: every int64_t has at most 64 significant bits. Implicit, so that
    // the small factors of the formulas read as they are written.
    constexpr Extended(std::int64_t value) {  // NOLINT(google-explicit-constructor)
        if (value == 0) return;
        const bool negative = value < 0;
        const std::uint64_t magnitude =
            negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        const int leadingZeros = std::countl_zero(magnitude);
        significand_ = magnitude << leadingZeros;
        signExponent_ =
            static_cast<std::uint16_t>((negative ? kSignBit : 0) | (kBias + 63 - leadingZeros));
    }
    // A native float would be converted to an integer first: refuse it.
    template <std::floating_point T>
    Extended(T) = delete;

    // The value with this sign-and-exponent field (the sign its top bit) and
    // this significand, as the format lays them out in memory. Only normal
    // numbers (leading bit set), zeros and the quiet NaN are meaningful.
    static constexpr Extended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        Extended x;
        x.signExponent_ = signExponent;
        x.significand_ = significand;
        return x;
    }
    static constexpr Extended QuietNaN() { return FromBits(kExponentMask, std::uint64_t{3} << 62); }

    constexpr std::uint16_t signExponent() const { return signExponent_; }
    constexpr std::uint64_t significand() const { return significand_; }
    constexpr bool IsNaN() const { return (signExponent_ & kExponentMask) == kExponentMask; }

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);  // NaN for b = 0
    friend Extended Sqrt(Extended x);                   // NaN below zero; Sqrt(-0) is -0

    // The nearest integer, ties to even; the sign of a zero result is kept.
    friend Extended RoundToInteger(Extended x);
    // The value of an integer within the range of int64_t, exactly; nothing
    // for the NaN or an integer outside that range. x must be an integer.
    friend std::optional<std::int64_t> ToInt64(Extended x);

    // Ordered as numbers: -0 equals +0, and the NaN is unordered (every
    // comparison with it is false but !=).
    friend std::partial_ordering operator<=>(Extended a, Extended b);
    friend bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }

    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint16_t kExponentMask = 0x7FFF;

  private:
    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

// The constants of the method, bit for bit as the program has always used
// them: each was rounded once to extended precision, and h is one unit in the
// last place above the value nearest to 188.4 (it is 6.28 * 30 computed in
// extended precision), which decides the last digit of some amplitudes.
struct ConstantBits {
    std::uint16_t exponent;
    std::uint64_t significand;
};
inline constexpr ConstantBits kG{0x4002, 0x9CCCCCCCCCCCCCCDull};  // 9.8
inline constexpr ConstantBits kK{0x3FFC, 0xA2F9836E4E44152Aull};  // 1 / (2 pi)
inline constexpr ConstantBits kP{0x4001, 0xC90FDAA22168C235ull};  // 2 pi
inline constexpr ConstantBits kD{0x4001, 0xC8F5C28F5C28F5C3ull};  // 6.28
inline constexpr ConstantBits kH{0x4006, 0xBC66666666666667ull};  // 188.4, one ulp high

struct Constants {
    Extended g;  // 9.8
    Extended k;  // 1 / (2 pi)
    Extended p;  // 2 pi
    Extended d;  // 6.28
    Extended h;  // 188.4, one ulp high
};
const Constants& MethodConstants();

}  // namespace vibrosel

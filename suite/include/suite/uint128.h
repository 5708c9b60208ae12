#pragma once

// Unsigned 128-bit integers for the cores' exact arithmetic (products of two
// 64-bit significands, quotients and roots of 128-bit numbers, decimal
// scaling), on every target the suite builds for.
//
// suite::Uint128 is the compiler's own unsigned __int128 where it has one
// (64-bit targets, and clang's WebAssembly), and PortableUint128 elsewhere
// (32-bit Arm and x86, where GCC has none). PortableUint128 behaves as the
// native type does for everything the cores use: arithmetic modulo 2^128,
// division truncating, shifts by 0 to 127 places, widening from any unsigned
// 64-bit value and explicit narrowing to its low 64 bits. Define
// SUITE_PORTABLE_UINT128 to use it on every target, which the tests do to
// check that both give the same bits. Header-only and constexpr throughout.

#include <bit>
#include <compare>
#include <cstdint>

namespace suite {

class PortableUint128 {
  public:
    constexpr PortableUint128() = default;
    // Implicit, as the native type widens a 64-bit value.
    constexpr PortableUint128(std::uint64_t low)  // NOLINT(google-explicit-constructor)
        : low_(low) {}
    static constexpr PortableUint128 FromHalves(std::uint64_t high, std::uint64_t low) {
        PortableUint128 x(low);
        x.high_ = high;
        return x;
    }

    constexpr std::uint64_t high() const { return high_; }
    constexpr std::uint64_t low() const { return low_; }
    explicit constexpr operator std::uint64_t() const { return low_; }
    explicit constexpr operator bool() const { return (high_ | low_) != 0; }

    // The whole product of two 64-bit numbers, from four 32-bit products.
    static constexpr PortableUint128 Multiply(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t kHalf = 0xFFFFFFFFu;
        const std::uint64_t a0 = a & kHalf, a1 = a >> 32, b0 = b & kHalf, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const std::uint64_t middle = (p00 >> 32) + (p01 & kHalf) + (p10 & kHalf);  // < 3 * 2^32
        return FromHalves(p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32),
                          (middle << 32) | (p00 & kHalf));
    }

    friend constexpr PortableUint128 operator+(PortableUint128 a, PortableUint128 b) {
        const std::uint64_t low = a.low_ + b.low_;
        return FromHalves(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
    }
    friend constexpr PortableUint128 operator-(PortableUint128 a, PortableUint128 b) {
        return FromHalves(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
    }
    friend constexpr PortableUint128 operator*(PortableUint128 a, PortableUint128 b) {
        PortableUint128 product = Multiply(a.low_, b.low_);
        product.high_ += a.high_ * b.low_ + a.low_ * b.high_;
        return product;
    }
    friend constexpr PortableUint128 operator/(PortableUint128 a, PortableUint128 b) {
        PortableUint128 remainder;
        return DivMod(a, b, remainder);
    }
    friend constexpr PortableUint128 operator%(PortableUint128 a, PortableUint128 b) {
        PortableUint128 remainder;
        DivMod(a, b, remainder);
        return remainder;
    }
    friend constexpr PortableUint128 operator&(PortableUint128 a, PortableUint128 b) {
        return FromHalves(a.high_ & b.high_, a.low_ & b.low_);
    }
    friend constexpr PortableUint128 operator|(PortableUint128 a, PortableUint128 b) {
        return FromHalves(a.high_ | b.high_, a.low_ | b.low_);
    }
    friend constexpr PortableUint128 operator~(PortableUint128 a) {
        return FromHalves(~a.high_, ~a.low_);
    }
    // Shifts by 0 to 127 places, as for the native type.
    friend constexpr PortableUint128 operator<<(PortableUint128 a, int n) {
        if (n == 0) return a;
        if (n >= 64) return FromHalves(a.low_ << (n - 64), 0);
        return FromHalves((a.high_ << n) | (a.low_ >> (64 - n)), a.low_ << n);
    }
    friend constexpr PortableUint128 operator>>(PortableUint128 a, int n) {
        if (n == 0) return a;
        if (n >= 64) return PortableUint128(a.high_ >> (n - 64));
        return FromHalves(a.high_ >> n, (a.low_ >> n) | (a.high_ << (64 - n)));
    }
    friend constexpr bool operator==(PortableUint128 a, PortableUint128 b) = default;
    friend constexpr std::strong_ordering operator<=>(PortableUint128 a, PortableUint128 b) {
        if (a.high_ != b.high_) return a.high_ <=> b.high_;
        return a.low_ <=> b.low_;
    }

    constexpr PortableUint128& operator+=(PortableUint128 b) { return *this = *this + b; }
    constexpr PortableUint128& operator-=(PortableUint128 b) { return *this = *this - b; }
    constexpr PortableUint128& operator*=(PortableUint128 b) { return *this = *this * b; }
    constexpr PortableUint128& operator/=(PortableUint128 b) { return *this = *this / b; }
    constexpr PortableUint128& operator%=(PortableUint128 b) { return *this = *this % b; }
    constexpr PortableUint128& operator<<=(int n) { return *this = *this << n; }
    constexpr PortableUint128& operator>>=(int n) { return *this = *this >> n; }
    constexpr PortableUint128& operator++() { return *this = *this + 1; }
    constexpr PortableUint128& operator--() { return *this = *this - 1; }

  private:
    // (high * 2^64 + low) / d for high < d, so that the quotient fits 64
    // bits: long division in 32-bit digits after normalising d to a set top
    // bit, each digit estimated from the top digits and corrected, as in
    // Knuth's algorithm D. The 64-bit intermediates wrap where the exact
    // values are known to fit.
    static constexpr std::uint64_t DivideNarrow(std::uint64_t high, std::uint64_t low,
                                                std::uint64_t d, std::uint64_t& remainder) {
        constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
        const int s = std::countl_zero(d);
        d <<= s;
        const std::uint64_t d1 = d >> 32, d0 = d & (kBase - 1);
        const std::uint64_t top = s == 0 ? high : (high << s) | (low >> (64 - s));
        const std::uint64_t rest = low << s;
        const std::uint64_t n1 = rest >> 32, n0 = rest & (kBase - 1);

        std::uint64_t q1 = top / d1, estimate = top - q1 * d1;
        while (q1 >= kBase || q1 * d0 > kBase * estimate + n1) {
            --q1;
            estimate += d1;
            if (estimate >= kBase) break;
        }
        const std::uint64_t middle = top * kBase + n1 - q1 * d;
        std::uint64_t q0 = middle / d1;
        estimate = middle - q0 * d1;
        while (q0 >= kBase || q0 * d0 > kBase * estimate + n0) {
            --q0;
            estimate += d1;
            if (estimate >= kBase) break;
        }
        remainder = (middle * kBase + n0 - q0 * d) >> s;
        return q1 * kBase + q0;
    }

    // The quotient a / b, and the remainder into `remainder`.
    static constexpr PortableUint128 DivMod(PortableUint128 a, PortableUint128 b,
                                            PortableUint128& remainder) {
        if (b.high_ == 0) {
            // The high half first, then the rest below its remainder.
            std::uint64_t rest = 0;
            const std::uint64_t high = a.high_ / b.low_;
            const std::uint64_t low = DivideNarrow(a.high_ % b.low_, a.low_, b.low_, rest);
            remainder = rest;
            return FromHalves(high, low);
        }
        if (a < b) {
            remainder = a;
            return 0;
        }
        // b >= 2^64, so the quotient fits 64 bits. An estimate from b's top
        // 64 bits (normalised) and a halved, so that it cannot overflow, is
        // the quotient or one above it after the shift back; one comparison
        // of the remainder settles it.
        const int n = std::countl_zero(b.high_);
        const std::uint64_t top = (b << n).high_;
        const PortableUint128 halved = a >> 1;
        std::uint64_t unused = 0;
        const std::uint64_t estimate = DivideNarrow(halved.high_, halved.low_, top, unused);
        std::uint64_t q = ((PortableUint128(estimate) << n) >> 63).low_;
        if (q != 0) --q;
        remainder = a - Multiply(q, b.low_) - FromHalves(q * b.high_, 0);
        if (remainder >= b) {
            ++q;
            remainder -= b;
        }
        return q;
    }

    std::uint64_t low_ = 0;
    std::uint64_t high_ = 0;
};

#if defined(__SIZEOF_INT128__) && !defined(SUITE_PORTABLE_UINT128)
__extension__ using Uint128 = unsigned __int128;
#else
using Uint128 = PortableUint128;
#endif

}  // namespace suite

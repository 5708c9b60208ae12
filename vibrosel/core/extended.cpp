#include "core/extended.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <utility>

#include "suite/uint128.h"

namespace vibrosel {
namespace {

using u128 = suite::Uint128;
constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

// Ties go to the even neighbour. Only the self-checks of the fuzz target and
// of the differential test build this file with VIBROSEL_EXTENDED_TIES_AWAY,
// which plants the classic fault of rounding ties away from zero, to show
// that their comparisons catch it.
#if defined(VIBROSEL_EXTENDED_TIES_AWAY)
constexpr bool kTiesAway = true;
#else
constexpr bool kTiesAway = false;
#endif

// Whether to round up a value whose dropped part is `rest` out of a unit of
// 2 * half, given whether more non-zero bits lie below and the kept part's
// last bit.
bool RoundsUp(u128 rest, u128 half, bool sticky, bool odd) {
    return rest > half || (rest == half && (kTiesAway || sticky || odd));
}

// A number apart: value = significand * 2^(exponent - 63).
struct Parts {
    bool negative;
    int exponent;  // unbiased
    std::uint64_t significand;
    bool zero() const { return significand == 0; }
};

Parts Unpack(Extended x) {
    return {(x.signExponent() & Extended::kSignBit) != 0,
            (x.signExponent() & Extended::kExponentMask) - Extended::kBias, x.significand()};
}

Extended Zero(bool negative) {
    return Extended::FromBits(negative ? Extended::kSignBit : 0, 0);
}

// A normal number from its parts; its exponent must lie in the normal range.
Extended Pack(bool negative, int exponent, std::uint64_t significand) {
    const int biased = exponent + Extended::kBias;
    assert(biased > 0 && biased < Extended::kExponentMask && "outside the normal range");
    assert((significand & kLeadingBit) != 0);
    return Extended::FromBits(
        static_cast<std::uint16_t>((negative ? Extended::kSignBit : 0) | biased), significand);
}

int BitLength(u128 m) {
    const auto high = static_cast<std::uint64_t>(m >> 64);
    if (high != 0) return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(m));
}

// The value (m + f) * 2^scale, m > 0 and 0 <= f < 1, rounded to 64 bits, to
// nearest, ties to even; `sticky` says whether f is non-zero. Callers keep
// at least one bit below the significand wherever f may be non-zero.
Extended Round(bool negative, int scale, u128 m, bool sticky) {
    const int length = BitLength(m);
    if (length <= 64) {
        assert(!sticky);
        const int shift = 64 - length;
        return Pack(negative, scale - shift + 63, static_cast<std::uint64_t>(m) << shift);
    }
    const int shift = length - 64;
    auto significand = static_cast<std::uint64_t>(m >> shift);
    const u128 rest = m & ((u128{1} << shift) - 1);
    const u128 half = u128{1} << (shift - 1);
    int exponent = scale + shift + 63;
    if (RoundsUp(rest, half, sticky, (significand & 1) != 0)) {
        if (++significand == 0) {  // carried into a new leading bit
            significand = kLeadingBit;
            ++exponent;
        }
    }
    return Pack(negative, exponent, significand);
}

// a + b, b's sign flipped first for a subtraction. Both significands are
// placed 63 bits up in 128, so that the smaller one keeps 63 bits below the
// larger one's last place exactly; bits shifted out beyond that only make the
// sticky bit (and, in a subtraction, take one unit off).
Extended Sum(Extended a, Extended b, bool subtract) {
    if (a.IsNaN() || b.IsNaN()) return Extended::QuietNaN();
    Parts x = Unpack(a), y = Unpack(b);
    y.negative = y.negative != subtract;
    if (y.zero()) return x.zero() ? Zero(x.negative && y.negative) : a;
    if (x.zero()) return Pack(y.negative, y.exponent, y.significand);
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand))
        std::swap(x, y);
    const int distance = x.exponent - y.exponent;
    const u128 large = u128{x.significand} << 63;
    const u128 placed = u128{y.significand} << 63;
    u128 small = 0;
    bool sticky = true;
    if (distance < 128) {
        small = placed >> distance;
        sticky = distance > 0 && (placed & ((u128{1} << distance) - 1)) != 0;
    }
    const int scale = x.exponent - 126;
    if (x.negative == y.negative) return Round(x.negative, scale, large + small, sticky);
    const u128 difference = large - small - (sticky ? 1 : 0);
    if (difference == 0) return Zero(false);  // exact cancellation gives +0
    return Round(x.negative, scale, difference, sticky);
}

// Starting roots for the top byte of a 64-bit number t, 2^62 <= t < 2^64:
// entry i - 64 is the least x with x^2 >= (i + 1) * 2^56, so it lies above
// the root of every t with that top byte i and within 2^-7 of it.
constexpr std::array<std::uint64_t, 192> kRootStarts = [] {
    std::array<std::uint64_t, 192> starts{};
    for (unsigned i = 64; i < 256; ++i) {
        const u128 bound = u128{i + 1} << 56;
        std::uint64_t low = 0, high = std::uint64_t{1} << 32;  // high^2 >= bound
        while (low + 1 < high) {
            const std::uint64_t middle = (low + high) / 2;
            (u128{middle} * middle >= bound ? high : low) = middle;
        }
        starts[i - 64] = high;
    }
    return starts;
}();

// The integer square root of n, 2^126 <= n < 2^128. The root of its top half
// comes from the table and two steps of Newton's method in 64 bits (each
// step doubles the correct bits and stays above the root), then stepping
// down to its floor; one step in 128 bits from just above that lands within
// a unit or two of the floor of the whole root, and stepping down ends on it.
std::uint64_t RootFloor(u128 n) {
    const auto top = static_cast<std::uint64_t>(n >> 64);
    std::uint64_t x = kRootStarts[static_cast<std::size_t>((top >> 56) - 64)];
    x = (x + top / x) / 2;
    x = (x + top / x) / 2;
    while (u128{x} * x > top)
        --x;
    const u128 start = u128{x + 1} << 32;
    const u128 next = (start + n / start) / 2;
    auto s = next >> 64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(next);
    while (u128{s} * s > n)
        --s;
    return s;
}

}  // namespace

Extended operator+(Extended a, Extended b) {
    return Sum(a, b, false);
}

Extended operator-(Extended a, Extended b) {
    return Sum(a, b, true);
}

Extended operator*(Extended a, Extended b) {
    if (a.IsNaN() || b.IsNaN()) return Extended::QuietNaN();
    const Parts x = Unpack(a), y = Unpack(b);
    const bool negative = x.negative != y.negative;
    if (x.zero() || y.zero()) return Zero(negative);
    return Round(negative, x.exponent + y.exponent - 126, u128{x.significand} * y.significand,
                 false);
}

// The quotient of the significands to 64 bits with its remainder; twice the
// remainder against the divisor gives the round bit and the sticky bit.
Extended operator/(Extended a, Extended b) {
    if (a.IsNaN() || b.IsNaN()) return Extended::QuietNaN();
    const Parts x = Unpack(a), y = Unpack(b);
    if (y.zero()) return Extended::QuietNaN();
    const bool negative = x.negative != y.negative;
    if (x.zero()) return Zero(negative);
    const int up = x.significand < y.significand ? 64 : 63;
    const u128 dividend = u128{x.significand} << up;
    const auto quotient = static_cast<std::uint64_t>(dividend / y.significand);
    const auto remainder = static_cast<std::uint64_t>(dividend % y.significand);
    const bool roundBit = remainder >= y.significand - remainder;
    const bool sticky = roundBit ? remainder != y.significand - remainder : remainder != 0;
    return Round(negative, x.exponent - y.exponent - up - 1,
                 (u128{quotient} << 1) | (roundBit ? 1 : 0), sticky);
}

// The significand is shifted by 63 or 64 places, whichever leaves an even
// power of two, and its integer root taken. The exact root is never halfway
// between two neighbours, so the remainder alone decides the rounding.
Extended Sqrt(Extended x) {
    if (x.IsNaN()) return x;
    const Parts p = Unpack(x);
    if (p.zero()) return x;
    if (p.negative) return Extended::QuietNaN();
    const int scale = p.exponent - 63;
    const int shift = (scale - 63) % 2 == 0 ? 63 : 64;
    const u128 n = u128{p.significand} << shift;
    const std::uint64_t root = RootFloor(n);
    const u128 remainder = n - u128{root} * root;
    return Round(false, (scale - shift) / 2 - 1, (u128{root} << 1) | (remainder > root ? 1 : 0),
                 remainder != 0);
}

Extended RoundToInteger(Extended x) {
    const Parts p = Unpack(x);
    if (x.IsNaN() || p.zero() || p.exponent >= 63) return x;
    if (p.exponent < -1) return Zero(p.negative);  // below one half
    const int shift = 63 - p.exponent;             // 1 to 64
    const u128 m = p.significand;
    auto integer = static_cast<std::uint64_t>(m >> shift);
    const u128 rest = m & ((u128{1} << shift) - 1);
    const u128 half = u128{1} << (shift - 1);
    if (RoundsUp(rest, half, false, (integer & 1) != 0)) ++integer;
    if (integer == 0) return Zero(p.negative);
    const int leadingZeros = std::countl_zero(integer);
    return Pack(p.negative, 63 - leadingZeros, integer << leadingZeros);
}

std::optional<std::int64_t> ToInt64(Extended x) {
    if (x.IsNaN()) return std::nullopt;
    const Parts p = Unpack(x);
    if (p.zero()) return 0;
    assert(p.exponent >= 0 && "not an integer");
    if (p.exponent < 0) return std::nullopt;
    if (p.exponent > 63) return std::nullopt;
    if (p.exponent == 63) {
        if (p.negative && p.significand == kLeadingBit) return INT64_MIN;
        return std::nullopt;
    }
    const std::uint64_t magnitude = p.significand >> (63 - p.exponent);
    assert(magnitude << (63 - p.exponent) == p.significand && "not an integer");
    const auto value = static_cast<std::int64_t>(magnitude);
    return p.negative ? -value : value;
}

std::partial_ordering operator<=>(Extended a, Extended b) {
    if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
    // For normal numbers and zeros the exponent field and the significand,
    // read as one number, grow with the magnitude.
    auto magnitude = [](Extended x) {
        return (u128{static_cast<std::uint16_t>(x.signExponent() & Extended::kExponentMask)}
                << 64) |
               x.significand();
    };
    const u128 ma = magnitude(a), mb = magnitude(b);
    const bool na = (a.signExponent() & Extended::kSignBit) != 0 && ma != 0;
    const bool nb = (b.signExponent() & Extended::kSignBit) != 0 && mb != 0;
    if (na != nb) return na ? std::partial_ordering::less : std::partial_ordering::greater;
    if (ma == mb) return std::partial_ordering::equivalent;
    return (ma < mb) != na ? std::partial_ordering::less : std::partial_ordering::greater;
}

const Constants& MethodConstants() {
    auto of = [](ConstantBits bits) { return Extended::FromBits(bits.exponent, bits.significand); };
    static const Constants constants{of(kG), of(kK), of(kP), of(kD), of(kH)};
    return constants;
}

}  // namespace vibrosel

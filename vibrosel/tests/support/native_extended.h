#pragma once

// The processor's own x87 extended format, the reference that the software
// Extended is compared with. Only x86 has it (elsewhere long double is
// another format), so tests, benchmarks and fuzz targets that use this header
// build on x86-64 only.
#if !defined(__x86_64__)
#error "the native x87 extended format exists on x86-64 only"
#endif

#include <cmath>
#include <compare>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "core/extended.h"

namespace vibrosel_test {

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended format");

// In memory: the 64-bit significand, then the sign and exponent field.
inline long double ToNative(vibrosel::Extended x) {
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = x.significand();
    const std::uint16_t signExponent = x.signExponent();
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    long double native;
    std::memcpy(&native, bytes, sizeof native);
    return native;
}

inline vibrosel::Extended FromNative(long double native) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &native, sizeof native);
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signExponent, bytes + 8, 2);
    return vibrosel::Extended::FromBits(signExponent, significand);
}

// The same 80 bits (the six bytes of padding aside).
inline bool SameBits(vibrosel::Extended x, long double native) {
    const vibrosel::Extended y = FromNative(native);
    return x.signExponent() == y.signExponent() && x.significand() == y.significand();
}

// The processor's format with the interface of Extended, so that the
// computation's steps run on it too. Its store rounds as the program did
// before it had a type of its own: adding and taking away 2^63 below 2^62,
// the library's nearest integer above.
struct Native {
    long double v = 0;

    Native() = default;
    Native(std::int64_t i) : v(static_cast<long double>(i)) {}  // NOLINT
    static Native Of(long double x) {
        Native n;
        n.v = x;
        return n;
    }
    static Native FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        return Of(ToNative(vibrosel::Extended::FromBits(signExponent, significand)));
    }
    static Native QuietNaN() { return Of(std::numeric_limits<long double>::quiet_NaN()); }
    bool IsNaN() const { return std::isnan(v); }

    friend Native operator+(Native a, Native b) { return Of(a.v + b.v); }
    friend Native operator-(Native a, Native b) { return Of(a.v - b.v); }
    friend Native operator*(Native a, Native b) { return Of(a.v * b.v); }
    friend Native operator/(Native a, Native b) { return Of(a.v / b.v); }
    friend Native Sqrt(Native x) { return Of(std::sqrt(x.v)); }
    friend Native RoundToInteger(Native x) {
        constexpr long double kShift = 0x1p63L;
        if (x.v >= 0 && x.v < 0x1p62L) return Of((x.v + kShift) - kShift);
        if (x.v < 0 && x.v > -0x1p62L) return Of((x.v - kShift) + kShift);
        return Of(std::nearbyint(x.v));
    }
    friend std::optional<std::int64_t> ToInt64(Native x) {
        if (!(x.v >= -0x1p63L && x.v < 0x1p63L)) return std::nullopt;
        return static_cast<std::int64_t>(x.v);
    }
    friend std::partial_ordering operator<=>(Native a, Native b) { return a.v <=> b.v; }
    friend bool operator==(Native a, Native b) { return a.v == b.v; }
};

}  // namespace vibrosel_test

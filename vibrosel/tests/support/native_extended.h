#pragma once

// The processor's own x87 extended format, the reference that the software
// Extended is compared with. Only x86 has it (elsewhere long double is
// another format), so tests, benchmarks and fuzz targets that use this header
// build on x86-64 only.
#if !defined(__x86_64__)
#error "the native x87 extended format exists on x86-64 only"
#endif

#include <cstdint>
#include <cstring>
#include <limits>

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

}  // namespace vibrosel_test

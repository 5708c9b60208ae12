#include "core/extended.h"

#include <cstring>

namespace vibrosel {
namespace {

// Layout of an x87 extended value in memory (little endian): the significand,
// then sign and exponent, then padding.
constexpr std::size_t kSignificandBytes = 8;

}  // namespace

Extended ExtendedFromBits(std::uint16_t exponent, std::uint64_t significand) {
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, kSignificandBytes);
    std::memcpy(bytes + kSignificandBytes, &exponent, sizeof exponent);
    Extended x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

const Constants& MethodConstants() {
    static const Constants constants{
        ExtendedFromBits(0x4002, 0x9CCCCCCCCCCCCCCDull),
        ExtendedFromBits(0x3FFC, 0xA2F9836E4E44152Aull),
        ExtendedFromBits(0x4001, 0xC90FDAA22168C235ull),
        ExtendedFromBits(0x4001, 0xC8F5C28F5C28F5C3ull),
        ExtendedFromBits(0x4006, 0xBC66666666666667ull),
    };
    return constants;
}

}  // namespace vibrosel

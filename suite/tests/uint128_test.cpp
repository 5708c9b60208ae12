// The 128-bit integers of the cores: the portable form against the
// compiler's own type where there is one, and against a digest of results
// taken on x86-64 everywhere, so that a 32-bit build, which has only the
// portable form, is checked too.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "suite/uint128.h"

namespace {

using suite::PortableUint128;

// Every operation at compile time as well.
static_assert(PortableUint128::Multiply(~std::uint64_t{0}, ~std::uint64_t{0}) ==
              PortableUint128::FromHalves(~std::uint64_t{0} - 1, 1));
static_assert((PortableUint128{1} << 127 >> 127) == 1);
static_assert(PortableUint128::FromHalves(1, 0) - 1 == ~std::uint64_t{0});
static_assert(PortableUint128::FromHalves(7, 3) / PortableUint128::FromHalves(2, 0) == 3);
static_assert(PortableUint128::FromHalves(7, 3) % 10 ==
              PortableUint128::FromHalves(7, 3) - PortableUint128::FromHalves(7, 3) / 10 * 10);

std::uint64_t Next(std::uint64_t& state) {  // splitmix64
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

template <typename T>
T FromHalves(std::uint64_t high, std::uint64_t low) {
    return (T{high} << 64) | T{low};
}

template <typename T>
std::uint64_t High(T x) {
    return static_cast<std::uint64_t>(x >> 64);
}

// Operands where the arithmetic has its edges: one bit, all ones, one side
// of a power of two, the top bit of a half set, and the divisors that make
// the quotient's digit estimates too large (top digit 0x8000..., next
// digits small or all ones).
template <typename T>
std::vector<T> Constructed() {
    std::vector<T> values;
    for (int shift : {0, 1, 31, 32, 33, 63, 64, 65, 95, 96, 97, 126, 127}) {
        const T power = T{1} << shift;
        values.push_back(power);
        values.push_back(power - 1);
        values.push_back(power + 1);
        values.push_back(~(power - 1));
    }
    for (std::uint64_t high :
         {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{0x7FFFFFFF}, std::uint64_t{0x80000000},
          std::uint64_t{0x8000000000000000}, std::uint64_t{0x8000000000000001}, ~std::uint64_t{0}})
        for (std::uint64_t low : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{0xFFFFFFFF},
                                  std::uint64_t{0x8000000000000000},
                                  std::uint64_t{0x80000000FFFFFFFF}, ~std::uint64_t{0}})
            values.push_back(FromHalves<T>(high, low));
    return values;
}

// A random number of 0 to 128 significant bits.
template <typename T>
T Random(std::uint64_t& state) {
    // One call after the other: the order in which a call's arguments are
    // evaluated differs between compilers for different targets.
    const int bits = static_cast<int>(Next(state) % 129);
    const std::uint64_t high = Next(state);
    const T x = FromHalves<T>(high, Next(state));
    return bits == 0 ? T{0} : x >> (128 - bits);
}

// Every operation on the pair, each result folded into the digest.
template <typename T>
void Fold(T a, T b, int shift, std::uint64_t& digest) {
    auto fold = [&digest](T x) {
        for (std::uint64_t half : {High(x), static_cast<std::uint64_t>(x)}) {
            digest ^= half;
            digest *= 0x100000001B3u;  // FNV's prime
            digest ^= digest >> 29;
        }
    };
    fold(a + b);
    fold(a - b);
    fold(a * b);
    fold(T{static_cast<std::uint64_t>(a)} * static_cast<std::uint64_t>(b));
    if (b != 0) {
        fold(a / b);
        fold(a % b);
    }
    fold(a << shift);
    fold(a >> shift);
    fold(a & b);
    fold(a | b);
    fold(~a);
    fold(T{(a < b ? 1u : 0u) | (a == b ? 2u : 0u) | (a > b ? 4u : 0u) | (a ? 8u : 0u)});
}

template <typename T>
std::uint64_t Digest() {
    std::uint64_t digest = 0xCBF29CE484222325u;  // FNV's offset basis
    const std::vector<T> constructed = Constructed<T>();
    int shift = 0;
    for (T a : constructed)
        for (T b : constructed)
            Fold(a, b, shift++ % 128, digest);
    std::uint64_t state = 20250520;
    for (int i = 0; i < 200000; ++i) {
        const T a = Random<T>(state), b = Random<T>(state);
        Fold(a, b, static_cast<int>(Next(state) % 128), digest);
    }
    return digest;
}

// Taken on x86-64 from the native type and the portable one alike.
constexpr std::uint64_t kDigest = 13980532334457148732u;

TEST(Uint128, PortableGivesTheDigestTakenOnX86_64) {
    EXPECT_EQ(Digest<PortableUint128>(), kDigest);
}

TEST(Uint128, DivisionLeavesARemainderBelowTheDivisor) {
    std::uint64_t state = 7;
    for (int i = 0; i < 100000; ++i) {
        const auto a = Random<PortableUint128>(state), b = Random<PortableUint128>(state);
        if (b == 0) continue;
        const auto q = a / b, r = a % b;
        ASSERT_LT(r, b);
        ASSERT_EQ(q * b + r, a);
        // No wrap in q * b: the quotient is at most a.
        ASSERT_LE(q, a);
    }
}

#if defined(__SIZEOF_INT128__)
__extension__ using Native = unsigned __int128;

TEST(Uint128, NativeGivesTheSameDigest) {
    EXPECT_EQ(Digest<Native>(), kDigest);
}

// Operation by operation, to name the first operands that differ.
TEST(Uint128, PortableAgreesWithTheNativeType) {
    auto same = [](PortableUint128 p, Native n) {
        return p.high() == static_cast<std::uint64_t>(n >> 64) &&
               p.low() == static_cast<std::uint64_t>(n);
    };
    std::vector<Native> natives = Constructed<Native>();
    std::uint64_t state = 1;
    for (int i = 0; i < 1000; ++i)
        natives.push_back(Random<Native>(state));
    auto portable = [](Native n) {
        return PortableUint128::FromHalves(static_cast<std::uint64_t>(n >> 64),
                                           static_cast<std::uint64_t>(n));
    };
    for (Native a : natives) {
        for (Native b : natives) {
            const PortableUint128 pa = portable(a), pb = portable(b);
            SCOPED_TRACE(::testing::Message() << std::hex << pa.high() << ':' << pa.low() << ", "
                                              << pb.high() << ':' << pb.low());
            ASSERT_TRUE(same(pa + pb, a + b));
            ASSERT_TRUE(same(pa - pb, a - b));
            ASSERT_TRUE(same(pa * pb, a * b));
            if (b != 0) {
                ASSERT_TRUE(same(pa / pb, a / b));
                ASSERT_TRUE(same(pa % pb, a % b));
            }
            ASSERT_EQ(pa < pb, a < b);
            ASSERT_EQ(pa == pb, a == b);
        }
        for (int shift = 0; shift < 128; ++shift) {
            ASSERT_TRUE(same(portable(a) << shift, a << shift)) << shift;
            ASSERT_TRUE(same(portable(a) >> shift, a >> shift)) << shift;
        }
    }
}
#endif

}  // namespace

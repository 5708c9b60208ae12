#include "core/exp.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace relcalc {
namespace {

struct ExpCase {
    double x;
    double want;  // e^x rounded to the nearest double (GNU MPFR)
};

// Arguments whose results are known to the bit: the exact ones, tiny and
// subnormal arguments, the neighbourhoods of the midpoints next to 1 (e^x
// lies within 2^-105 of a midpoint there, the hardest to round), multiples
// of -ln 2 (results next to powers of two), arguments whose results lie
// close to a midpoint (found among 2 * 10^7 random ones: the quick step
// leaves them to the accurate one), the lower end of the normal doubles,
// subnormal results, the underflow to 0 around half the least subnormal,
// the overflow to infinity, and the infinities.
TEST(ExpTest, ConstructedCasesToTheBit) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const ExpCase cases[] = {
        {0.0, 1.0},
        {-0.0, 1.0},
        {-0x1p-1074, 1.0},
        {-1e-300, 1.0},
        {0x1p-54, 1.0},
        {-0x1.fffffffffffffp-55, 1.0},
        {-0x1p-54, 1.0},  // 1 - 2^-54 + 2^-109: just above the midpoint
        {-0x1.0000000000001p-54, 0x1.fffffffffffffp-1},
        {-0x1p-53, 0x1.fffffffffffffp-1},
        {-0x1.8p-53, 0x1.fffffffffffffp-1},  // just above the midpoint 1 - 3 * 2^-54
        {0x1p-53, 0x1.0000000000001p+0},     // just above the midpoint 1 + 2^-53
        {-0.5, 0x1.368b2fc6f960ap-1},
        {-1.0, 0x1.78b56362cef38p-2},
        {1.0, 0x1.5bf0a8b145769p+1},
        {-0x1.62e42fefa39efp-1, 0x1p-1},  // -ln 2
        {-0x1.62e42fefa39efp+0, 0x1p-2},
        {-0x1.62e42fefa39efp+3, 0x1.0000000000002p-16},
        {-0x1.62e42fefa39efp+6, 0x1.000000000000dp-128},
        {-100.0, 0x1.a8c1f14e2af5dp-145},
        {-0x1.564c4a31c1279p+5, 0x1.34e919be0173dp-62},  // within 2^-20 ulp of a midpoint
        {-0x1.223d1cc183947p+6, 0x1.3f3e1cb6f4a48p-105},
        {-0x1.907bc3f056ae4p+7, 0x1.14b6b44cf045dp-289},
        {-0x1.47f92323f7462p+9, 0x1.972572a0fb4bcp-947},
        {-708.3964185322641, 0x1.000000000007cp-1022},  // the least normal's neighbourhood
        {-708.4, 0x0.ff15b469edf89p-1022},
        {-709.0895657128241, 0x0.7ffffffffffbap-1022},
        {-744.44007192138121, 0x0.0000000000001p-1022},  // the least subnormal
        {-745.13321910194110, 0x0.0000000000001p-1022},  // just above half of it
        {-745.13321910194122, 0.0},                      // just below
        {-745.5, 0.0},
        {-746.0, 0.0},
        {-1e300, 0.0},
        {-inf, 0.0},
        {709.782712893384, 0x1.fffffffffff2ap+1023},
        {709.7827128933841, inf},
        {inf, inf},
    };
    for (const ExpCase& c : cases) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(Exp(c.x)), std::bit_cast<std::uint64_t>(c.want))
            << std::hexfloat << "Exp(" << c.x << ") = " << Exp(c.x) << ", not " << c.want;
    }
}

TEST(ExpTest, NotANumberStaysNotANumber) {
    EXPECT_TRUE(std::isnan(Exp(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(Exp(-std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace relcalc

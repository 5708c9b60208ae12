#include "exp_reference.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "core/exp.h"

namespace relcalc {
namespace {

// Exp against MPFR over a million arguments across the whole range: every
// result must be the correctly rounded one, to the bit.
TEST(ExpReferenceTest, MillionArgumentsRoundedAsMpfr) {
    testing::ReferenceExp reference;
    testing::ExpArguments arguments(20261220);
    int mismatches = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const double x = arguments.Next();
        const double got = Exp(x);
        const double want = reference(x);
        if (std::bit_cast<std::uint64_t>(got) != std::bit_cast<std::uint64_t>(want) &&
            ++mismatches <= 10)
            ADD_FAILURE() << std::hexfloat << "Exp(" << x << ") = " << got << ", not " << want;
    }
    EXPECT_EQ(mismatches, 0);
}

// The accurate step decides the few arguments the quick one cannot, so it
// is checked on its own here; so is the quick step wherever it decides.
TEST(ExpReferenceTest, EachStepAloneRoundedAsMpfr) {
    testing::ReferenceExp reference;
    testing::ExpArguments arguments(7);
    int mismatches = 0;
    for (int i = 0; i < 100'000; ++i) {
        double x = arguments.Next();
        if (x < -746) x = std::fmod(x, 746.0);  // the steps' own domain
        const double want = reference(x);
        const double accurate = exp_detail::ExpAccurate(x);
        if (std::bit_cast<std::uint64_t>(accurate) != std::bit_cast<std::uint64_t>(want) &&
            ++mismatches <= 10)
            ADD_FAILURE() << std::hexfloat << "ExpAccurate(" << x << ") = " << accurate << ", not "
                          << want;
        double quick = 0;
        if (exp_detail::ExpQuick(x, quick) &&
            std::bit_cast<std::uint64_t>(quick) != std::bit_cast<std::uint64_t>(want) &&
            ++mismatches <= 10)
            ADD_FAILURE() << std::hexfloat << "ExpQuick(" << x << ") = " << quick << ", not "
                          << want;
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace relcalc

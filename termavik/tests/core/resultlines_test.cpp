/*
 * Pins down how a result becomes text: six decimals with a point whatever the C locale says, and
 * nine labelled lines at fixed positions. The locale is set while the globals are initialised,
 * before any test runs, so the formatting tests meet a decimal comma when the environment is
 * Russian. The first test proves that this setup really took effect.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

#include "core/resultlines.h"
#include "tests/support/locale.h"

namespace termavik {
namespace {

// As the application object does: the C library takes its locale from the
// environment, so a Russian environment gives printf a decimal comma.
const bool kLocaleFromEnvironment = std::setlocale(LC_ALL, "") != nullptr;

TEST(ResultLinesLocale, RussianEnvironmentReallyHasADecimalComma) {
    // setlocale returns null when the environment names a locale that is not installed; the C
    // locale would then stay and the other tests would pass without meeting a comma.
    ASSERT_TRUE(kLocaleFromEnvironment);
    if (!RussianEnvironment()) GTEST_SKIP() << "C locale run";
    EXPECT_EQ(PrintfOneDecimal(1.5), "1,5");
}

struct FixedCase {
    double value;
    const char* text;
};

class FormatFixed6Test : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixed6Test, WritesLikeLfInTheCLocale) {
    EXPECT_EQ(FormatFixed6(GetParam().value), GetParam().text);
}

// The small values sit on either side of half a unit in the sixth decimal: 0.0000004 drops to
// zero, 0.0000016 rises to 0.000002. A negative zero keeps its sign, a NaN does not.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatFixed6Test,
    ::testing::Values(FixedCase{0.0, "0.000000"}, FixedCase{-0.0, "-0.000000"},
                      FixedCase{0.14, "0.140000"}, FixedCase{1.0 / 773, "0.001294"},
                      FixedCase{-0.76, "-0.760000"}, FixedCase{0.0000004, "0.000000"},
                      FixedCase{0.0000016, "0.000002"}, FixedCase{2.0000005, "2.000001"},
                      FixedCase{123456789.125, "123456789.125000"},
                      FixedCase{1e21, "1000000000000000000000.000000"},
                      FixedCase{std::numeric_limits<double>::infinity(), "inf"},
                      FixedCase{-std::numeric_limits<double>::infinity(), "-inf"},
                      // Both signs of a not-a-number: 0/0 has the sign bit set on x86-64 and
                      // clear on aarch64, and the line must read the same on either.
                      FixedCase{std::numeric_limits<double>::quiet_NaN(), "nan"},
                      FixedCase{-std::numeric_limits<double>::quiet_NaN(), "nan"}));

TEST(FormatFixed6Test, KeepsEveryDigitOfTheLargestDouble) {
    const std::string max = FormatFixed6(std::numeric_limits<double>::max());
    // 309 digits before the point, the point itself and six decimals make 316.
    EXPECT_EQ(max.size(), 316u);
    EXPECT_EQ(max.substr(0, 20), "17976931348623157081");
    EXPECT_EQ(max.substr(max.size() - 13), "858368.000000");
    EXPECT_EQ(FormatFixed6(-std::numeric_limits<double>::max()), "-" + max);
}

TEST(FormatFixed6Test, TheSmallestValuesRoundToZero) {
    // The sign survives although no other digit does.
    EXPECT_EQ(FormatFixed6(std::numeric_limits<double>::denorm_min()), "0.000000");
    EXPECT_EQ(FormatFixed6(-std::numeric_limits<double>::denorm_min()), "-0.000000");
}

TEST(FormResultLinesTest, LabelsPositionsAndValuesInOrder) {
    // Nine different values, so that two swapped fields or labels would show.
    const ThermalResults r{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const char* const expected[] = {
        "Sкс = 1.000000", "lz = 2.000000",      "Sз = 3.000000",
        "Sкв = 4.000000", "СИГМАкс = 5.000000", "tз = 6.000000",
        "tm1 = 7.000000", "tm2 = 8.000000",     "БЕТА 1,2 = 9.000000",
    };
    const ResultLines lines = FormResultLines(r);
    for (int k = 0; k < kResultLineCount; ++k) {
        EXPECT_EQ(lines[k].x, 10) << k;
        EXPECT_EQ(lines[k].y, 10 + 20 * k) << k;
        EXPECT_EQ(lines[k].text, expected[k]) << k;
    }
}

}  // namespace
}  // namespace termavik

#include "core/fields.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/support/comma_locale.h"

namespace relcalc {
namespace {

struct IntCase {
    long long value;
    int width;
    std::string text;
};

TEST(FormatIntTest, Table) {
    const IntCase cases[] = {
        {5, 2, " 5"},     {-3, 5, "   -3"}, {2001, 2, "2001"},     {0, 5, "    0"},
        {20, 5, "   20"}, {0, 0, "0"},      {-32768, 6, "-32768"}, {32767, 2, "32767"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatInt(c.value, c.width), c.text) << c.value;
}

struct FixedCase {
    double value;
    int width;
    int decimals;
    std::string text;
};

TEST(FormatFixedTest, Table) {
    const double inf = std::numeric_limits<double>::infinity();
    const FixedCase cases[] = {
        {0.58, 5, 2, " 0.58"},
        {1, 5, 2, " 1.00"},
        {0.7, 2, 1, "0.7"},
        {72807.4, 7, 0, "  72807"},
        {0, 5, 2, " 0.00"},
        {0.998765432, 10, 9, "0.998765432"},  // wider than its field: never cut
        {0.998362952, 10, 9, "0.998362952"},
        {-0.5, 6, 2, " -0.50"},
        {-0.001, 6, 2, " -0.00"},  // negative values keep their sign after rounding
        {-0.0, 5, 2, " 0.00"},
        {610356.2, 7, 0, " 610356"},
        {12345678.9, 7, 0, "12345679"},  // pushes the rest of the line right
        {0.999996, 8, 5, " 1.00000"},    // carry into the integer part
        // Ties on the exact binary value round away from zero.
        {0.5, 1, 0, "1"},
        {1.5, 1, 0, "2"},
        {2.5, 1, 0, "3"},
        {-2.5, 2, 0, "-3"},
        {0.125, 4, 2, "0.13"},
        {0.375, 4, 2, "0.38"},
        {1000.5, 1, 0, "1001"},
        // 0.145 is a little below its decimal: no tie, rounds down.
        {0.145, 4, 2, "0.14"},
        // At most 11 significant digits; further digits come out as "0".
        {123456789012.0, 1, 0, "123456789010"},
        {1234567.123456789, 1, 9, "1234567.123500000"},
        {0.123456789012345, 1, 12, "0.123456789010"},
        {1e20, 1, 2, "100000000000000000000.00"},
        {99999999999.5, 1, 0, "100000000000"},
        // Far below the last decimal and still rounding up into it (the
        // exact arithmetic's widest shifts), or just below half of it.
        {6.2e-18, 1, 17, "0.00000000000000001"},
        {-6.2e-18, 1, 17, "-0.00000000000000001"},
        {4.9e-18, 1, 17, "0.00000000000000000"},
        {0x1p-110, 1, 17, "0.00000000000000000"},
        {inf, 7, 0, "    INF"},
        {-inf, 4, 0, "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text)
            << c.value << " w=" << c.width << " d=" << c.decimals;
}

struct SciCase {
    double value;
    int width;
    std::string text;
};

TEST(FormatSciTest, Table) {
    const SciCase cases[] = {
        {1.23456e-6, 10, " 1.235E-06"},
        {3.21e-5, 11, " 3.2100E-05"},
        {-0.000473, 10, "-4.730E-04"},
        {0, 10, " 0.000E+00"},
        {9.9996e-5, 10, " 1.000E-04"},  // the carry raises the exponent
        {5.8e-8, 10, " 5.800E-08"},
        {1.6384e-6, 11, " 1.6384E-06"},
        {1.0, 8, " 1.0E+00"},
        {1.0, 9, " 1.00E+00"},
        {123456.0, 10, " 1.235E+05"},
        {1.5, 7, " 1.5E+00"},   // w < 8: two significant digits
        {1.25, 2, " 1.3E+00"},  // a tie on the exact value rounds away from zero
        {1.0, 17, " 1.0000000000E+00"},
        {1.0, 20, "    1.0000000000E+00"},  // at most 11 significant digits
        {1e-300, 10, " 1.000E-300"},
        {-0.0, 10, " 0.000E+00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatSci(c.value, c.width), c.text) << c.value;
}

TEST(FormatSciTest, WidthIsExactFrom8To17) {
    for (int w = 8; w <= 17; ++w) {
        EXPECT_EQ(FormatSci(-7.123456789e-12, w).size(), static_cast<std::size_t>(w)) << w;
        EXPECT_EQ(FormatSci(0, w).size(), static_cast<std::size_t>(w)) << w;
    }
}

TEST(FieldLocaleTest, SameTextUnderACommaLocale) {
    const testing::CommaLocale locale;
    if (!locale.ok()) GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(FormatFixed(0.58, 5, 2), " 0.58");
    EXPECT_EQ(FormatSci(1.23456e-6, 10), " 1.235E-06");
    EXPECT_EQ(FormatInt(-32768, 7), " -32768");
}

}  // namespace
}  // namespace relcalc

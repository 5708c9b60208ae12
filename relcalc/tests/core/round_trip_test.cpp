// The full double beside a rounded figure: the fewest significant digits
// that the program's own real token rule reads back as exactly the value,
// with the full stop in every locale, without an exponent where a person
// writes none.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "core/fields.h"
#include "core/tokens.h"
#include "tests/support/comma_locale.h"

namespace relcalc {
namespace {

struct Case {
    double value;
    const char* text;
};

TEST(RoundTrip, TheFewestDigitsWrittenAsAPersonWritesThem) {
    const Case cases[] = {
        {0.58, "0.58"},
        {1000, "1000"},
        {0, "0"},
        {-0.0, "-0"},
        {1, "1"},
        {72807.02262757809, "72807.02262757809"},
        {1.3734938799999998e-05, "1.3734938799999998e-05"},
        {0.0001, "0.0001"},
        {5.8e-08, "5.8e-08"},
        {1e16, "1e+16"},
        {9999999999999998.0, "9999999999999998"},
        {0.1 + 0.2, "0.30000000000000004"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    const testing::CommaLocale comma;
    for (const Case& c : cases)
        EXPECT_EQ(FormatRoundTrip(c.value), c.text);
}

// The significant digits of a text: its digits before any exponent, without
// the zeros that lead or trail.
int Significant(const std::string& text) {
    std::string digits;
    for (const char c : text.substr(0, text.find('e')))
        if (c >= '0' && c <= '9' && !(c == '0' && digits.empty())) digits += c;
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return static_cast<int>(digits.size());
}

TEST(RoundTrip, EveryDoubleReadsBackAndNoShorterTextWould) {
    std::mt19937_64 random(866);
    const testing::CommaLocale comma;
    for (int i = 0; i < 20000; ++i) {
        // Every pattern of bits, and the figures of a report's size.
        const double value = i % 2
                                 ? std::bit_cast<double>(random())
                                 : std::ldexp(std::uniform_real_distribution<double>(1, 2)(random),
                                              static_cast<int>(random() % 80) - 60);
        if (!std::isfinite(value)) continue;
        const std::string text = FormatRoundTrip(value);
        ASSERT_EQ(ParseRealToken(text), value) << text;
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        const int digits = Significant(text);
        if (digits > 1 && value != 0) {
            char shorter[64];
            std::snprintf(shorter, sizeof shorter, "%.*e", digits - 2, value);
            for (char& c : shorter)
                if (c == ',') c = '.';
            EXPECT_NE(ParseRealToken(shorter), value) << text << " " << shorter;
        }
    }
}

}  // namespace
}  // namespace relcalc

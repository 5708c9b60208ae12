// The SVG writer's pieces: numbers in every locale, escaping, ticks.

#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "suite/svg.h"

namespace {

using suite::svg::Axes;
using suite::svg::Document;
using suite::svg::Escape;
using suite::svg::NiceTicks;
using suite::svg::Number;
using suite::svg::TickLabel;

// A value that rounds to zero loses its sign, so -0.001 at two places is 0. Halves go away from
// zero: -12.25 at one place is -12.3. 2.675 must give 2.68 although the nearest double lies just
// below it. Huge values stop at 9000000000000000 on either side, and NaN or infinity is written as
// 0, so the result is a plain number in every row.
TEST(SvgNumber, WritesAFullStopAndNoNeedlessDigits) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0, 2, "0"},
        {-0.0, 2, "0"},
        {-0.001, 2, "0"},
        {1.5, 2, "1.5"},
        {1.005, 3, "1.005"},
        {2.675, 2, "2.68"},
        {-12.25, 1, "-12.3"},
        {123456.789, 0, "123457"},
        {1e-7, 6, "0"},
        {0.000123, 6, "0.000123"},
        {1e20, 2, "9000000000000000"},
        {-1e20, 2, "-9000000000000000"},
        {3.0, 9, "3"},
        {NAN, 2, "0"},
        {INFINITY, 2, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Number(c.value, c.decimals), c.text) << c.value;
}

TEST(SvgNumber, IgnoresTheLocalesDecimalComma) {
    if (!std::setlocale(LC_ALL, "ru_RU.UTF-8")) GTEST_SKIP() << "no Russian locale here";
    EXPECT_EQ(Number(1.25), "1.25");
    EXPECT_EQ(TickLabel(0.5, 0.1), "0.5");
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, "C");
}

TEST(SvgEscape, NothingInATextBecomesMarkup) {
    EXPECT_EQ(Escape("<script>alert('x')</script>"),
              "&lt;script&gt;alert(&apos;x&apos;)&lt;/script&gt;");
    EXPECT_EQ(Escape("a & b \"c\""), "a &amp; b &quot;c&quot;");
    // This sequence may not stand in XML character data, which is why the closing bracket is
    // escaped too.
    EXPECT_EQ(Escape("]]>"), "]]&gt;");
    // The length 11 carries the text past its NUL. NUL, 0x01 and ESC are dropped because XML 1.0
    // cannot hold them, while the tab stays.
    EXPECT_EQ(Escape(std::string("a\0b\x01\x1B[31m\tc", 11)), "ab[31m\tc");
    EXPECT_EQ(Escape("Частота, Гц"), "Частота, Гц");
}

// The wanted count is only a guide: 0 to 37 with 5 wanted takes step 5 and gives 8 ticks. Ticks
// are multiples of the step inside the range, so -3 to 7 with step 2 runs from -2 to 6.
TEST(SvgTicks, StepsOfOneTwoOrFiveTimesAPowerOfTen) {
    const struct {
        double low, high;
        int wanted;
        double step;
        std::size_t count;
        double first, last;
    } cases[] = {
        {0, 1, 5, 0.2, 6, 0, 1},        {0, 100, 5, 20, 6, 0, 100}, {0, 37, 5, 5, 8, 0, 35},
        {0.93, 1, 4, 0.02, 4, 0.94, 1}, {-3, 7, 5, 2, 5, -2, 6},    {0, 2.4e6, 6, 5e5, 5, 0, 2e6},
        {0, 3e-6, 3, 1e-6, 4, 0, 3e-6},
    };
    for (const auto& c : cases) {
        const auto t = NiceTicks(c.low, c.high, c.wanted);
        EXPECT_DOUBLE_EQ(t.step, c.step) << c.low << ".." << c.high;
        ASSERT_EQ(t.values.size(), c.count) << c.low << ".." << c.high;
        // The tolerance is a share of the step because a relative comparison would leave almost no
        // room where the expected tick is 0.
        EXPECT_NEAR(t.values.front(), c.first, c.step * 1e-9);
        EXPECT_NEAR(t.values.back(), c.last, c.step * 1e-9);
    }
}

// No step can divide these ranges, yet one value is still given, so the list is not empty.
TEST(SvgTicks, AnEmptyOrBrokenRangeGivesOneTick) {
    EXPECT_EQ(NiceTicks(5, 5).values.size(), 1u);
    EXPECT_EQ(NiceTicks(5, 1).values.size(), 1u);
    EXPECT_EQ(NiceTicks(0, INFINITY).values.size(), 1u);
}

TEST(SvgTicks, LabelsTakeThePlacesOfTheStep) {
    EXPECT_EQ(TickLabel(0.4, 0.2), "0.4");
    EXPECT_EQ(TickLabel(0.94, 0.02), "0.94");
    EXPECT_EQ(TickLabel(500000, 500000), "500000");
    EXPECT_EQ(TickLabel(2e-6, 1e-6), "2e-6");
    EXPECT_EQ(TickLabel(0, 1e-6), "0");
    EXPECT_EQ(TickLabel(1.5e-5, 5e-6), "1.5e-5");
    // Rounding can carry the mantissa to 10, and the exponent must then move up: 1e-5, not 10e-6.
    EXPECT_EQ(TickLabel(9.999e-6, 1e-6), "1e-5");
    EXPECT_EQ(TickLabel(-9.9999e-5, 1e-5), "-1e-4");
}

// Two panels that share one frequency axis title only the lower one: an
// empty title writes no text at all.
TEST(SvgAxes, AnEmptyTitleIsLeftOut) {
    const auto titles = [](const std::string& x, const std::string& y) {
        Document doc(100, 100, "t", "d");
        Axes{{0, 1, 10, 90}, {0, 1, 90, 10}, NiceTicks(0, 1), NiceTicks(0, 1), x, y}.Draw(doc);
        const std::string svg = doc.Finish();
        std::size_t count = 0;
        // Counts the title elements by their class attribute, moving one character on after each
        // match so that the search ends.
        for (std::size_t at = svg.find("class=\"title\""); at != std::string::npos;
             at = svg.find("class=\"title\"", at + 1))
            ++count;
        return count;
    };
    EXPECT_EQ(titles("f, Hz", "n"), 2u);
    EXPECT_EQ(titles("", "n"), 1u);
    EXPECT_EQ(titles("", ""), 0u);
}

}  // namespace

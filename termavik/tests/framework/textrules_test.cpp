#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "framework/dataexchange.h"
#include "rules/textrules.h"
#include "tests/support/locale.h"

namespace {

// QApplication has set the C library's locale from the environment: under a
// Russian one printf really writes a comma, which the text rules must ignore.
TEST(TextRulesLocale, RussianEnvironmentReallyHasADecimalComma) {
    if (!RussianEnvironment()) GTEST_SKIP() << "C locale run";
    // Proves that the comma locale is in force; without this the checks below would also pass
    // under a point locale and show nothing.
    EXPECT_EQ(PrintfOneDecimal(1.5), "1,5");
    EXPECT_EQ(ParseNumber("1.5"), 1.5);
    EXPECT_FALSE(ParseNumber("1,5"));
    EXPECT_EQ(FormatGeneral(0.2), "0.2");
}

// For a refused text `valid` is false and `value` is never compared; the zero there only fills the
// field.
struct NumberCase {
    const char* text;
    bool valid;
    double value;
};

class ParseNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ParseNumberTest, DecimalPointOnlyWithBlanksAround) {
    const auto parsed = ParseNumber(GetParam().text);
    // Must be an ASSERT: it ends the case on a mismatch, before any value is compared.
    ASSERT_EQ(parsed.has_value(), GetParam().valid) << GetParam().text;
    if (parsed) {
        // Exact comparison, with no tolerance: the parser has to deliver the very double the
        // compiler makes of the literal. Infinities compare equal to themselves, so overflow cases
        // need no branch.
        EXPECT_EQ(*parsed, GetParam().value) << GetParam().text;
    }
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberTest,
    ::testing::Values(
        NumberCase{"1.5", true, 1.5}, NumberCase{" \t1.5\t ", true, 1.5}, NumberCase{"+2", true, 2},
        NumberCase{"-0.25", true, -0.25}, NumberCase{".5", true, 0.5}, NumberCase{"5.", true, 5},
        NumberCase{"1e3", true, 1000}, NumberCase{"2.5E-2", true, 0.025},
        NumberCase{"-1e+2", true, -100}, NumberCase{"0.1", true, 0.1},
        NumberCase{"1000000000", true, 1e9},
        // Out of the double range: an overflow is an infinity
        // (refused by the range check), an underflow zero.
        NumberCase{"1e999", true, kInf}, NumberCase{"-1e999", true, -kInf},
        NumberCase{"123e99999999999999999", true, kInf}, NumberCase{"0.0001e-999", true, 0},
        NumberCase{"", false, 0}, NumberCase{" \t ", false, 0}, NumberCase{"1,5", false, 0},
        NumberCase{"1.5x", false, 0}, NumberCase{".", false, 0}, NumberCase{"-", false, 0},
        NumberCase{"e3", false, 0}, NumberCase{"1e", false, 0}, NumberCase{"1e+", false, 0},
        NumberCase{"--1", false, 0}, NumberCase{"+-1", false, 0}, NumberCase{"1 5", false, 0},
        NumberCase{"1.5.", false, 0}, NumberCase{"inf", false, 0}, NumberCase{"nan", false, 0},
        NumberCase{"0x10", false, 0}, NumberCase{"\n1", false, 0}, NumberCase{"１", false, 0}));

// Texts far longer than an edit box takes: the value is decided on the exact
// decimal magnitude, whatever the share of mantissa and exponent in it.
TEST(ParseNumberTest, LongTextsAreJudgedOnTheirExactMagnitude) {
    const std::string zeros(150000, '0');
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"0." + zeros + "1e10000000000", kInf},
        {"-0." + zeros + "1e10000000000", -kInf},
        {"1" + zeros + "e-10000000000", 0},
        {"0." + zeros.substr(0, 100000) + "1e100310", kInf},
        {"0." + zeros + "1e150001", 1},
        {"1" + zeros + "e-150000", 1},
        {"0." + zeros + "17976931348623157e150309", 1.7976931348623157e308},
        {"5" + zeros + "e-150324", 5e-324},
        {"2" + zeros + "e-150324", 0},
        // 2^53 + 1 lies halfway between two doubles: a last non-zero digit
        // far behind decides that it rounds up, not to the even neighbour.
        {"9007199254740993." + zeros + "1", 9007199254740994.0},
        {"9007199254740993." + zeros, 9007199254740992.0},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseNumber(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text.substr(0, 40);
        EXPECT_EQ(*parsed, c.value)
            << c.text.substr(0, 20) << "..." << c.text.substr(c.text.size() - 20);
    }
}

struct IntegerCase {
    const char* text;
    bool valid;
    std::int32_t value;
};

class ParseIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerTest, OptionallySignedDigits) {
    const auto parsed = ParseInteger(GetParam().text);
    ASSERT_EQ(parsed.has_value(), GetParam().valid) << GetParam().text;
    if (parsed) {
        EXPECT_EQ(*parsed, GetParam().value) << GetParam().text;
    }
}

// The limits are asymmetric: -2147483648 fits in 32 bits, 2147483648 does not.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntegerTest,
    ::testing::Values(
        IntegerCase{"5", true, 5}, IntegerCase{" -12\t", true, -12}, IntegerCase{"+7", true, 7},
        IntegerCase{"007", true, 7}, IntegerCase{"2147483647", true, 2147483647},
        IntegerCase{"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
        IntegerCase{"", false, 0}, IntegerCase{"2.5", false, 0}, IntegerCase{"1e3", false, 0},
        IntegerCase{"5a", false, 0}, IntegerCase{"-", false, 0}, IntegerCase{"1 2", false, 0},
        // A count beyond 32 bits is no integer the field can hold.
        IntegerCase{"2147483648", false, 0}, IntegerCase{"99999999999999999999999", false, 0}));

// 0.1 + 0.2 is 0.30000000000000004, which fifteen digits cut to 0.3. 1e15 would need sixteen
// digits and so turns to exponent form, while 1e9 stays plain.
TEST(FormatGeneralTest, FifteenSignificantDigitsPointOnly) {
    const std::pair<double, const char*> cases[] = {
        {0.2, "0.2"},
        {120, "120"},
        {0.002, "0.002"},
        {9.8, "9.8"},
        {1e9, "1000000000"},
        {-273, "-273"},
        {0.1 + 0.2, "0.3"},
        {1e15, "1e+15"},
        {1e-5, "1e-05"},
        {1234567890123456.0, "1.23456789012346e+15"},
        {0, "0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatGeneral(value), text) << text;
}

TEST(FormatGeneralTest, LoadedTextReadsBackToTheSameValueWhereFifteenDigitsSuffice) {
    // Each value here is written with at most fifteen significant digits; 0.1 + 0.2 would not
    // survive, as its text "0.3" reads back as a different double.
    for (double v : {0.2, 0.01, 0.05, 120.0, 10.0, 9.8, -273.0, 1e9, 3.14159265358979}) {
        EXPECT_EQ(ParseNumber(FormatGeneral(v)), v);
    }
}

TEST(MessagesTest, RangeMessageNamesBothBounds) {
    const std::string m = RangeMessage("-273", "500");
    EXPECT_NE(m.find("-273"), std::string::npos);
    EXPECT_NE(m.find("500"), std::string::npos);
    // Lower bound first. The presence checks above are needed too: a missing "500" gives npos, the
    // largest position, and would pass this comparison.
    EXPECT_LT(m.find("-273"), m.find("500"));
    EXPECT_NE(NumberMessage(), IntegerMessage());
}

// A field is parsed, stored, then held against its bounds: a text that is
// not of the field's grammar leaves the field as it was, a value out of
// range stays stored, and each refusal has its message. The page's reading
// is checked against the desktop's through these same rules.
TEST(ReadFieldTest, ParsedStoredThenHeldAgainstItsBounds) {
    struct NumberRow {
        const char* text;
        double min, max;
        double stored;
        std::optional<std::string> message;
    };
    const NumberRow numbers[] = {
        {" 1.5\t", 0, 10, 1.5, std::nullopt},
        {"1,5", 0, 10, 7, NumberMessage()},
        {"", 0, 10, 7, NumberMessage()},
        {"20", 0, 10, 20, RangeMessage("0", "10")},
        {"-273", -273, 500, -273, std::nullopt},
        {"-273.5", -273, 500, -273.5, RangeMessage("-273", "500")},
        {"1e400", 0, 1e9, HUGE_VAL, RangeMessage("0", "1000000000")},
    };
    for (const NumberRow& row : numbers) {
        SCOPED_TRACE(row.text);
        double field = 7;
        EXPECT_EQ(ReadField(row.text, field, row.min, row.max), row.message);
        EXPECT_EQ(field, row.stored);
    }
    struct IntegerRow {
        const char* text;
        std::int32_t stored;
        std::optional<std::string> message;
    };
    const IntegerRow integers[] = {
        {"5", 5, std::nullopt},
        {"2.5", 3, IntegerMessage()},
        {"0", 0, RangeMessage("1", "1000000000")},
        {"1000000001", 1000000001, RangeMessage("1", "1000000000")},
    };
    for (const IntegerRow& row : integers) {
        SCOPED_TRACE(row.text);
        std::int32_t field = 3;
        EXPECT_EQ(ReadField(row.text, field, 1, 1000000000), row.message);
        EXPECT_EQ(field, row.stored);
    }
    EXPECT_EQ(FieldText(0.2), "0.2");
    EXPECT_EQ(FieldText(std::int32_t{5}), "5");
}

}  // namespace

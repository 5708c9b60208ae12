/*
 * Checks how a single token is read as a 16-bit integer or a double, and which characters part one
 * token from the next. Tables pair a token with the value expected, or with std::nullopt where it
 * must be refused, and one parameterised test runs over each table. The third table holds tokens
 * too long to print, so its rows carry names, and its test also compares the sign of a zero. Two
 * plain tests cover a locale with a decimal comma and the separators.
 */
#include "core/tokens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "tests/support/comma_locale.h"

namespace relcalc {
namespace {

struct IntegerCase {
    std::string token;
    // std::nullopt means the token must be refused, which keeps a refusal apart from a token that
    // reads as 0.
    std::optional<std::int16_t> value;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; without it a failing case is shown as raw bytes. The quotes make the empty token
// visible.
void PrintTo(const IntegerCase& c, std::ostream* os) {
    *os << '"' << c.token << '"';
}

class IntegerTokenTest : public ::testing::TestWithParam<IntegerCase> {};

// Both sides are optionals, so the one comparison catches a wrong value, a token wrongly taken and
// a token wrongly refused.
TEST_P(IntegerTokenTest, Parses) {
    EXPECT_EQ(ParseIntegerToken(GetParam().token), GetParam().value) << GetParam().token;
}

// A sign stands before the dollar sign of a hexadecimal number: "-$10" is -(1 * 16 + 0) = -16. The
// sign counts in the range check, since -32768 is taken while 32768 is not. $10032 is 65536 + 50,
// the same number as 65586.
INSTANTIATE_TEST_SUITE_P(
    Tokens, IntegerTokenTest,
    ::testing::Values(IntegerCase{"12", 12}, IntegerCase{"+12", 12}, IntegerCase{"-7", -7},
                      IntegerCase{"$1F", 31}, IntegerCase{"$1f", 31}, IntegerCase{"-$10", -16},
                      IntegerCase{"0", 0}, IntegerCase{"007", 7}, IntegerCase{"32767", 32767},
                      IntegerCase{"-32768", -32768}, IntegerCase{"$7FFF", 32767},
                      // Outside 16 bits: refused, never wrapped (65586 would wrap to 50).
                      IntegerCase{"32768", std::nullopt}, IntegerCase{"-32769", std::nullopt},
                      IntegerCase{"65586", std::nullopt}, IntegerCase{"$10032", std::nullopt},
                      IntegerCase{"99999999999999999999", std::nullopt},
                      IntegerCase{"1.5", std::nullopt}, IntegerCase{"12abc", std::nullopt},
                      IntegerCase{"abc", std::nullopt}, IntegerCase{"", std::nullopt},
                      IntegerCase{"+", std::nullopt}, IntegerCase{"-", std::nullopt},
                      IntegerCase{"$", std::nullopt}, IntegerCase{"$G", std::nullopt},
                      IntegerCase{"1$F", std::nullopt}, IntegerCase{"+-1", std::nullopt},
                      IntegerCase{"1e2", std::nullopt}));

struct RealCase {
    std::string token;
    std::optional<double> value;
};

void PrintTo(const RealCase& c, std::ostream* os) {
    *os << '"' << c.token << '"';
}

class RealTokenTest : public ::testing::TestWithParam<RealCase> {};

// The values are compared exactly, with no tolerance. Since -0.0 equals 0.0, the sign of a zero
// goes unnoticed here.
TEST_P(RealTokenTest, Parses) {
    EXPECT_EQ(ParseRealToken(GetParam().token), GetParam().value) << GetParam().token;
}

// A full stop needs a digit after it but none before it: ".5" is taken, "5." is not. A value too
// small for a double reads as 0, one too large is refused. Hexadecimal, "inf" and "nan", which
// strtod would accept, are refused too.
INSTANTIATE_TEST_SUITE_P(
    Tokens, RealTokenTest,
    ::testing::Values(RealCase{"0.5", 0.5}, RealCase{".5", 0.5}, RealCase{"5E-1", 0.5},
                      RealCase{"-0.5E0", -0.5}, RealCase{"+.5", 0.5}, RealCase{"1000", 1000.0},
                      RealCase{"1000.5", 1000.5}, RealCase{"1e5", 100000.0},
                      RealCase{"1E+5", 100000.0}, RealCase{"0.1", 0.1}, RealCase{"1e-400", 0.0},
                      RealCase{"0,5", std::nullopt}, RealCase{"abc", std::nullopt},
                      RealCase{"", std::nullopt}, RealCase{".", std::nullopt},
                      RealCase{"5.", std::nullopt}, RealCase{"-", std::nullopt},
                      RealCase{"1e", std::nullopt}, RealCase{"1e+", std::nullopt},
                      RealCase{"e5", std::nullopt}, RealCase{"1.2.3", std::nullopt},
                      RealCase{"0x10", std::nullopt}, RealCase{"inf", std::nullopt},
                      RealCase{"nan", std::nullopt}, RealCase{"1e999", std::nullopt},
                      RealCase{"0.5abc", std::nullopt}));

std::string Zeros(std::size_t n) {
    return std::string(n, '0');
}

// Tokens far longer than a typed line: too large, too small and the rounding
// are decided on the exact value, not on a cut-off of digits or exponent.
struct LongRealCase {
    // Stands for the token in messages, as a token here can be over 100000 characters long.
    const char* name;
    std::string token;
    std::optional<double> value;
};

void PrintTo(const LongRealCase& c, std::ostream* os) {
    *os << c.name;
}

class LongRealTokenTest : public ::testing::TestWithParam<LongRealCase> {};

// Whether there is a value is asserted first, because the lines below dereference both optionals.
// The sign bit is compared apart, since == cannot tell -0.0 from 0.0.
TEST_P(LongRealTokenTest, DecidesOnTheExactValue) {
    const auto value = ParseRealToken(GetParam().token);
    ASSERT_EQ(value.has_value(), GetParam().value.has_value()) << GetParam().name;
    if (value) {
        EXPECT_EQ(*value, *GetParam().value) << GetParam().name;
        EXPECT_EQ(std::signbit(*value), std::signbit(*GetParam().value)) << GetParam().name;
    }
}

constexpr double kLargest = std::numeric_limits<double>::max();
// The smallest subnormal, 2^-1074; half of it is the border between rounding up to it and rounding
// down to zero.
constexpr double kSmallest = std::numeric_limits<double>::denorm_min();

// Mantissa and exponent have to be weighed together: the 1 in TinyMantissaLargeExponent stands at
// decimal place 100001, so the value is 10^(100309 - 100001) = 10^308, and HugeMantissaSmallResult
// is 10^(100000 - 100310) = 10^-310, a subnormal. A zero mantissa stays 0 whatever its exponent,
// and a negative value that is too small keeps its sign as -0.0.
INSTANTIATE_TEST_SUITE_P(
    Tokens, LongRealTokenTest,
    ::testing::Values(
        // 10^-100001 * 10^100310 = 10^309, beyond the largest double.
        LongRealCase{"TinyMantissaHugeExponent", "0." + Zeros(100000) + "1e100310", std::nullopt},
        LongRealCase{"TinyMantissaLargeExponent", "0." + Zeros(100000) + "1e100309", 1e308},
        LongRealCase{"TinyMantissaNoExponent", "0." + Zeros(100000) + "1", 0.0},
        LongRealCase{"HugeExponent", "1e100310", std::nullopt},
        LongRealCase{"HugeMantissaSmallResult", "1" + Zeros(100000) + "e-100310", 1e-310},
        LongRealCase{"HugeMantissaTooSmall", "1" + Zeros(100000) + "e-100400", 0.0},
        LongRealCase{"HugeMantissaNoExponent", "1" + Zeros(400), std::nullopt},
        LongRealCase{"LeadingZerosOfAnInteger", Zeros(100000) + "25e-1", 2.5},
        LongRealCase{"TrailingZerosOfAFraction", "2.5" + Zeros(100000), 2.5},
        LongRealCase{"ExponentOfFiftyNines", "1e" + std::string(50, '9'), std::nullopt},
        LongRealCase{"NegativeExponentOfFiftyNines", "-1e-" + std::string(50, '9'), -0.0},
        LongRealCase{"ZeroWithHugeExponent", "0." + Zeros(1000) + "e" + std::string(30, '9'), 0.0},
        LongRealCase{"Largest", "1.7976931348623157e308", kLargest},
        // Halfway between the largest double and 2^1024 rounds to even: beyond.
        LongRealCase{"JustBelowOverflow", "1.7976931348623158079372897140530e308", kLargest},
        LongRealCase{"JustAboveOverflow", "1.7976931348623158079372897140531e308", std::nullopt},
        LongRealCase{"SmallestSubnormal", "4.9406564584124654e-324", kSmallest},
        LongRealCase{"JustAboveHalfTheSmallest", "2.4703282292062328e-324", kSmallest},
        LongRealCase{"JustBelowHalfTheSmallest", "-2.4703282292062327e-324", -0.0},
        // 1 + 2^-53 lies halfway between 1 and the next double and rounds to 1;
        // a non-zero digit a thousand places later decides it upwards.
        LongRealCase{"HalfwayTieToEven", "1.00000000000000011102230246251565404236316680908203125",
                     1.0},
        LongRealCase{"HalfwayDecidedFarAway",
                     "1.00000000000000011102230246251565404236316680908203125" + Zeros(1000) + "1",
                     std::nextafter(1.0, 2.0)}));

// Functions such as strtod take their decimal sign from the locale; the token rule must not. Where
// no such locale is installed the test is skipped, as passing would prove nothing.
TEST(TokenLocaleTest, SameValuesUnderACommaLocale) {
    const testing::CommaLocale locale;
    if (!locale.ok()) GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(ParseRealToken("0.5"), 0.5);
    EXPECT_EQ(ParseRealToken("0,5"), std::nullopt);
    EXPECT_EQ(ParseIntegerToken("12"), 12);
}

TEST(TokenSeparatorTest, BlankAndControlCharactersOnly) {
    for (char c : std::string(" \t\r\n\x01\x1F\x7F"))
        EXPECT_TRUE(IsTokenSeparator(c)) << int(c);
    // Where char is signed, 0x80 and 0xFF are negative, so a plain comparison with the blank would
    // take them for control characters. The comma is no separator either, which keeps "0,5" one
    // token, refused as a whole.
    for (char c : std::string("0a$.,-\x80\xFF"))
        EXPECT_FALSE(IsTokenSeparator(c)) << int(c);
}

}  // namespace
}  // namespace relcalc

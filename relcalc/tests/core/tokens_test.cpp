#include "core/tokens.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <ostream>
#include <string>

namespace relcalc {
namespace {

struct IntegerCase {
    std::string token;
    std::optional<std::int16_t> value;
};

void PrintTo(const IntegerCase& c, std::ostream* os) {
    *os << '"' << c.token << '"';
}

class IntegerTokenTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerTokenTest, Parses) {
    EXPECT_EQ(ParseIntegerToken(GetParam().token), GetParam().value) << GetParam().token;
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, IntegerTokenTest,
    testing::Values(IntegerCase{"12", 12}, IntegerCase{"+12", 12}, IntegerCase{"-7", -7},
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

class RealTokenTest : public testing::TestWithParam<RealCase> {};

TEST_P(RealTokenTest, Parses) {
    EXPECT_EQ(ParseRealToken(GetParam().token), GetParam().value) << GetParam().token;
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, RealTokenTest,
    testing::Values(RealCase{"0.5", 0.5}, RealCase{".5", 0.5}, RealCase{"5E-1", 0.5},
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

TEST(TokenLocaleTest, SameValuesUnderACommaLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "ru_RU.UTF-8") && !std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(ParseRealToken("0.5"), 0.5);
    EXPECT_EQ(ParseRealToken("0,5"), std::nullopt);
    EXPECT_EQ(ParseIntegerToken("12"), 12);
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(TokenSeparatorTest, BlankAndControlCharactersOnly) {
    for (char c : std::string(" \t\r\n\x01\x1F\x7F"))
        EXPECT_TRUE(IsTokenSeparator(c)) << int(c);
    for (char c : std::string("0a$.,-\x80\xFF"))
        EXPECT_FALSE(IsTokenSeparator(c)) << int(c);
}

}  // namespace
}  // namespace relcalc

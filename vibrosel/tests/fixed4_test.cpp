// Reading and writing Fixed4 texts with the caller's decimal separator.
#include <gtest/gtest.h>

#include <limits>

#include "core/fixed4.h"

namespace vibrosel {
namespace {

// `scaled` counts ten-thousandths, so "32,3" read with a comma is 323000.
struct ReadCase {
    const char* text;
    const char* separator;
    std::optional<std::int64_t> scaled;  // nothing: rejected
};

// The ends of the scaled range, which stand for -922337203685477,5808 and 922337203685477,5807.
const std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
const std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// The range applies to the rounded value: 922337203685477,58074 comes down to kMax and is
// accepted, while 922337203685477,5808 is one unit too far. Digits beyond a tie still count:
// 0,00025 is 2.5 units and goes to 2, but 0,000250001 gives 3. Blanks around the number are
// accepted; a tab or line break is not.
const ReadCase kReads[] = {
    {"25", ",", 250000},
    {"32,3", ",", 323000},
    {"32.3", ".", 323000},
    {"0,00005", ",", 0},  // a tie rounds to the even neighbour
    {"0,00015", ",", 2},
    {"0,00025", ",", 2},
    {"0,000250001", ",", 3},
    {"0,00004999", ",", 0},
    {"-0,00015", ",", -2},
    {"0,000049", ",", 0},
    {",", ",", 0},
    {".", ".", 0},
    {",5", ",", 5000},
    {"5,", ",", 50000},
    {"1e3", ",", 10000000},
    {"1E-4", ",", 1},
    {"12,5e-1", ",", 12500},
    {",5e+1", ",", 50000},
    {"1e-999999999999999", ",", 0},
    {"0e999999999999", ",", 0},
    {" 25 ", ",", 250000},
    {"+7", ",", 70000},
    {"-0", ",", 0},
    {"000000000000000000000000001", ",", 10000},
    {"922337203685477,5807", ",", kMax},
    {"-922337203685477,5808", ",", kMin},
    {"922337203685477,58074", ",", kMax},
    {"922337203685477,5808", ",", std::nullopt},
    {"-922337203685477,5809", ",", std::nullopt},
    {"1e15", ",", std::nullopt},
    {"1e999999999999", ",", std::nullopt},
    {"2 5", ",", std::nullopt},
    {"25.", ",", std::nullopt},
    {"32.3", ",", std::nullopt},
    {"32,3", ".", std::nullopt},
    {"1,000,5", ",", std::nullopt},
    {"", ",", std::nullopt},
    {"   ", ",", std::nullopt},
    {"+", ",", std::nullopt},
    {"-,", ",", 0},
    {"e3", ",", std::nullopt},
    {"1e", ",", std::nullopt},
    {"1e+", ",", std::nullopt},
    {"--1", ",", std::nullopt},
    {"\t1", ",", std::nullopt},
    {"1\n", ",", std::nullopt},
    {"abc", ",", std::nullopt},
    {"0x10", ",", std::nullopt},
    {"inf", ",", std::nullopt},
};

TEST(ParseFixed4, FollowsTheReadingRule) {
    for (const ReadCase& c : kReads) {
        SCOPED_TRACE(std::string("'") + c.text + "' with '" + c.separator + "'");
        std::optional<Fixed4> got = ParseFixed4(c.text, c.separator);
        // A mismatch ends the test here, so below this line `c.scaled` holds a value whenever
        // `got` does.
        ASSERT_EQ(got.has_value(), c.scaled.has_value());
        if (got) {
            EXPECT_EQ(got->scaled, *c.scaled);
        }
    }
}

TEST(ParseFixed4, LongFractionAndLargeExponentCancelExactly) {
    std::string zeros(150000, '0');
    // The 1 is digit 150001 after the separator, so the exponent brings it back to exactly 1,
    // scaled 10000. The next text cancels its 150000 zeros the other way; without an exponent they
    // put it out of range.
    EXPECT_EQ(ParseFixed4("0," + zeros + "1e150001", ",")->scaled, 10000);
    EXPECT_EQ(ParseFixed4("1" + zeros + "e-150000", ",")->scaled, 10000);
    EXPECT_FALSE(ParseFixed4("1" + zeros, ","));
}

struct WriteCase {
    std::int64_t scaled;
    const char* separator;
    const char* text;
};

// Trailing zeros are dropped, and the separator with them when no decimals remain: 2450000 gives
// "245". The magnitude of kMin does not fit a signed 64-bit integer, so simply negating it would
// overflow.
const WriteCase kWrites[] = {
    {26220, ",", "2,622"},
    {2450000, ",", "245"},
    {0, ",", "0"},
    {-1236100, ",", "-123,61"},
    {-5, ",", "-0,0005"},
    {16, ",", "0,0016"},
    {612500, ".", "61.25"},
    {kMax, ",", "922337203685477,5807"},
    {kMin, ",", "-922337203685477,5808"},
    {kMin, "\u066B", "-922337203685477\u066B5808"},
};

TEST(FormatFixed4, WritesExactDecimalsAndReadsBack) {
    for (const WriteCase& c : kWrites) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatFixed4(Fixed4{c.scaled}, c.separator), c.text);
        // The written text has at most four decimals, so reading it back involves no rounding and
        // must return the identical value.
        std::optional<Fixed4> back = ParseFixed4(c.text, c.separator);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->scaled, c.scaled);
    }
}

}  // namespace
}  // namespace vibrosel

// The software extended type on constructed operands: exact ties, results
// just beside a half, cancellation, carries into a new leading bit, the int64
// limits, zeros and the NaN. The expected bits hold on every machine; on
// x86-64 every case is also checked against the processor's own format.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "core/extended.h"
#if defined(__x86_64__)
#include <cmath>

#include "tests/support/native_extended.h"
#endif

namespace vibrosel {
namespace {

// The format stores its leading significand bit explicitly at bit 63, so this pattern alone is the
// significand of an exact power of two.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
// 2^63 - 1 needs 63 bits, so the 64-bit significand holds it without rounding; -2^63 is a plain
// power of two.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// sign and exponent field, significand
constexpr Extended B(std::uint16_t signExponent, std::uint64_t significand) {
    // A field of 0x3FFF means exponent 0. So 0x4000 with 0xA000000000000000 is 1.25 * 2 = 2.5, and
    // with the sign bit added, 0xC000, the same significand is -2.5.
    return Extended::FromBits(signExponent, significand);
}
// 2^e
constexpr Extended Pow2(int e) {
    // The sum must stay inside the 15-bit exponent field, or it would spill into the sign bit. The
    // smallest exponent used here, -16000, still gives a field of 383.
    return B(static_cast<std::uint16_t>(Extended::kBias + e), kTop);
}
// (1 + ulps * 2^-63) * 2^e: ulps units in the last place above a power of two
constexpr Extended Above(int e, std::uint64_t ulps) {
    // One unit is worth 2^(e - 63). ulps must stay below 2^63, since a larger count would wrap the
    // sum and lose the leading bit.
    return B(static_cast<std::uint16_t>(Extended::kBias + e), kTop + ulps);
}
constexpr Extended Negative(Extended x) {
    // Flips the sign bit and nothing else, so it turns plus zero into minus zero and would make a
    // negative argument positive.
    return B(x.signExponent() ^ Extended::kSignBit, x.significand());
}
constexpr Extended kOne = Pow2(0);
constexpr Extended kOneAndHalf = B(0x3FFF, 0xC000000000000000);
// With all 64 bits set, adding half a unit carries through the whole significand and raises the
// exponent.
constexpr Extended kBelowTwo = B(0x3FFF, 0xFFFFFFFFFFFFFFFF);  // 2 - 2^-63
constexpr Extended kBelowOne = B(0x3FFE, 0xFFFFFFFFFFFFFFFF);  // 1 - 2^-64
constexpr Extended kNaN = Extended::QuietNaN();
constexpr Extended kMinusZero = B(Extended::kSignBit, 0);

// Compares bits instead of using ==, because == takes minus zero and plus zero as equal and would
// hide a wrong sign on a zero result.
bool Same(Extended x, Extended y) {
    return x.signExponent() == y.signExponent() && x.significand() == y.significand();
}

// The bits as the messages show them: sign and exponent field, significand.
std::string Show(Extended x) {
    char text[40];
    // The cast matches %llx, as std::uint64_t may be unsigned long on some platforms. The text
    // needs 4 + 1 + 16 characters and the terminator, well within the buffer.
    std::snprintf(text, sizeof text, "%04x:%016llx", x.signExponent(),
                  static_cast<unsigned long long>(x.significand()));
    return text;
}

enum class Op { Add, Sub, Mul, Div, Sqrt, Round };

struct Case {
    const char* name;
    Op op;
    Extended a, b;  // b unused by Sqrt and Round
    Extended expected;
    bool processorAgrees = true;  // false where the type gives the NaN for the processor's infinity
};

// GoogleTest finds this function by argument-dependent lookup and prints the case name where it
// would otherwise dump the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

Extended Apply(const Case& c) {
    switch (c.op) {
        case Op::Add:
            return c.a + c.b;
        case Op::Sub:
            return c.a - c.b;
        case Op::Mul:
            return c.a * c.b;
        case Op::Div:
            return c.a / c.b;
        case Op::Sqrt:
            return Sqrt(c.a);
        case Op::Round:
            return RoundToInteger(c.a);
    }
    // Reached only if op holds none of the enumerators. The switch has no default, so a compiler
    // can warn when a new Op is left out of it.
    return kNaN;
}

const Case kCases[] = {
    // Addition and subtraction.
    {"add_tie_to_even_down", Op::Add, kOne, Pow2(-64), kOne},
    {"add_tie_to_even_up", Op::Add, Above(0, 1), Pow2(-64), Above(0, 2)},
    {"add_just_above_a_half", Op::Add, kOne, Above(-64, 1), Above(0, 1)},
    {"add_just_below_a_half", Op::Add, Above(0, 1), B(0x3FBE, 0xFFFFFFFFFFFFFFFF), Above(0, 1)},
    {"add_far_below_only_sticky", Op::Add, kOne, Pow2(-200), kOne},
    {"add_carry_into_new_leading_bit", Op::Add, kBelowTwo, Pow2(-64), Pow2(1)},
    {"add_exact_across_63_places", Op::Add, Pow2(63), kOne, Above(63, 1)},
    {"add_int64_max_and_one", Op::Add, Extended(kMax), kOne, Pow2(63)},
    {"add_opposite_signs", Op::Add, Extended(3), Extended(-5), Extended(-2)},
    {"add_minus_zeros", Op::Add, kMinusZero, kMinusZero, kMinusZero},
    {"add_zero_and_minus_zero", Op::Add, Extended(0), kMinusZero, Extended(0)},
    {"add_nan", Op::Add, kNaN, kOne, kNaN},
    {"sub_cancellation_exact", Op::Sub, Above(0, 1), kOne, Pow2(-63)},
    {"sub_cancellation_to_plus_zero", Op::Sub, Extended(7), Extended(7), Extended(0)},
    {"sub_minus_zero_minus_zero", Op::Sub, kMinusZero, Extended(0), kMinusZero},
    {"sub_tie_below_one_to_even", Op::Sub, kOne, Pow2(-65), kOne},
    {"sub_just_above_a_half_below_one", Op::Sub, kOne, Above(-65, 1), kBelowOne},
    {"sub_far_below_only_sticky", Op::Sub, kOne, Pow2(-200), kOne},
    // Just below the half between an odd and an even neighbour: without the
    // borrow of the bits shifted out it would look like the tie and go up.
    {"sub_sticky_borrow", Op::Sub, Above(0, 2), Above(-64, 1), Above(0, 1)},
    {"sub_int64_limits", Op::Sub, Extended(kMin), Extended(kMax), B(0xC03E, 0xFFFFFFFFFFFFFFFF)},
    {"sub_nan", Op::Sub, kOne, kNaN, kNaN},
    // Multiplication.
    {"mul_tie_to_even_up", Op::Mul, Above(0, 1), kOneAndHalf, B(0x3FFF, 0xC000000000000002)},
    {"mul_tie_to_even_down", Op::Mul, Above(0, 3), kOneAndHalf, B(0x3FFF, 0xC000000000000004)},
    {"mul_sticky_below_a_half", Op::Mul, Above(0, 1), Above(0, 1), Above(0, 2)},
    {"mul_int64_max_squared", Op::Mul, Extended(kMax), Extended(kMax),
     B(0x3FFF + 125, 0xFFFFFFFFFFFFFFFC)},
    {"mul_int64_min_squared", Op::Mul, Extended(kMin), Extended(kMin), Pow2(126)},
    {"mul_largest_significands", Op::Mul, kBelowTwo, kBelowTwo, B(0x4000, 0xFFFFFFFFFFFFFFFE)},
    {"mul_sign_of_zero", Op::Mul, Extended(-3), Extended(0), kMinusZero},
    {"mul_nan", Op::Mul, kNaN, Extended(0), kNaN},
    // Division: a quotient is never an exact tie; these lie beside one.
    {"div_one_third", Op::Div, kOne, Extended(3), B(0x3FFD, 0xAAAAAAAAAAAAAAAB)},
    {"div_two_thirds", Op::Div, Extended(2), Extended(3), B(0x3FFE, 0xAAAAAAAAAAAAAAAB)},
    {"div_exact", Op::Div, Extended(-kMax), Extended(kMax), Extended(-1)},
    {"div_int64_min_by_minus_one", Op::Div, Extended(kMin), Extended(-1), Pow2(63)},
    {"div_just_above_a_half", Op::Div, kOne, kBelowTwo, Above(-1, 1)},
    {"div_just_above_an_ulp", Op::Div, kOne, Above(0, 1), B(0x3FFE, 0xFFFFFFFFFFFFFFFE)},
    {"div_zero_keeps_sign", Op::Div, kMinusZero, Extended(5), kMinusZero},
    {"div_by_zero_is_nan", Op::Div, kOne, Extended(0), kNaN, false},
    {"div_nan", Op::Div, Extended(0), kNaN, kNaN},
    // Square root: never an exact tie either.
    {"sqrt_exact", Op::Sqrt, Extended(kMin) * Extended(-2), {}, Pow2(32)},
    {"sqrt_two", Op::Sqrt, Extended(2), {}, B(0x3FFF, 0xB504F333F9DE6484)},
    {"sqrt_odd_exponent", Op::Sqrt, Pow2(-3), {}, B(0x3FFD, 0xB504F333F9DE6484)},
    {"sqrt_just_below_a_half", Op::Sqrt, Above(0, 1), {}, kOne},
    {"sqrt_just_below_an_ulp", Op::Sqrt, Above(0, 2), {}, Above(0, 1)},
    {"sqrt_below_one_beside_a_half", Op::Sqrt, kBelowOne, {}, kBelowOne},
    {"sqrt_top_significand", Op::Sqrt, kBelowTwo, {}, B(0x3FFF, 0xB504F333F9DE6484)},
    {"sqrt_int64_max", Op::Sqrt, Extended(kMax), {}, B(0x401E, 0xB504F333F9DE6484)},
    {"sqrt_minus_zero", Op::Sqrt, kMinusZero, {}, kMinusZero},
    {"sqrt_negative_is_nan", Op::Sqrt, Extended(-1), {}, kNaN},
    {"sqrt_nan", Op::Sqrt, kNaN, {}, kNaN},
    // Round to an integer, ties to even.
    {"round_half_to_zero", Op::Round, Pow2(-1), {}, Extended(0)},
    {"round_minus_half_to_minus_zero", Op::Round, Negative(Pow2(-1)), {}, kMinusZero},
    {"round_one_and_half_up", Op::Round, kOneAndHalf, {}, Extended(2)},
    {"round_two_and_half_down", Op::Round, B(0x4000, 0xA000000000000000), {}, Extended(2)},
    {"round_minus_two_and_half", Op::Round, B(0xC000, 0xA000000000000000), {}, Extended(-2)},
    {"round_just_below_half", Op::Round, B(0x3FFD, 0xFFFFFFFFFFFFFFFF), {}, Extended(0)},
    {"round_just_above_two_and_half", Op::Round, B(0x4000, 0xA000000000000001), {}, Extended(3)},
    {"round_small_negative", Op::Round, Negative(Pow2(-40)), {}, kMinusZero},
    {"round_tie_at_two_to_62", Op::Round, B(0x403D, 0x8000000000000001), {}, Pow2(62)},
    {"round_tie_up_at_two_to_62",
     Op::Round,
     B(0x403D, 0x8000000000000003),
     {},
     Extended((std::int64_t{1} << 62) + 2)},
    {"round_tie_carries_to_two_to_63", Op::Round, B(0x403D, 0xFFFFFFFFFFFFFFFF), {}, Pow2(63)},
    {"round_integer_stays", Op::Round, Extended(kMin), {}, Extended(kMin)},
    {"round_large_stays", Op::Round, Pow2(100), {}, Pow2(100)},
    {"round_nan", Op::Round, kNaN, {}, kNaN},
};

// Both parameterized tests below use this fixture, so on x86-64 each row runs twice, once against
// the table and once against the processor.
class Operation : public testing::TestWithParam<Case> {};

TEST_P(Operation, GivesTheExpectedBits) {
    const Case& c = GetParam();
    const Extended got = Apply(c);
    // For a NaN result only its being a NaN is required, not a particular bit pattern; other
    // results must match in sign, exponent and significand.
    if (c.expected.IsNaN())
        EXPECT_TRUE(got.IsNaN()) << Show(got);
    else
        EXPECT_TRUE(Same(got, c.expected)) << Show(got) << " expected " << Show(c.expected);
}

#if defined(__x86_64__)
long double ApplyNative(const Case& c) {
    using vibrosel_test::ToNative;
    const long double a = ToNative(c.a), b = ToNative(c.b);
    switch (c.op) {
        case Op::Add:
            return a + b;
        case Op::Sub:
            return a - b;
        case Op::Mul:
            return a * b;
        case Op::Div:
            return a / b;
        case Op::Sqrt:
            return std::sqrt(a);
        case Op::Round:
            // nearbyint follows the current rounding mode, by default to nearest with ties to
            // even, so 2.5 gives 2. std::round would give 3 and disagree with the table.
            return std::nearbyint(a);
    }
    return 0;
}

// Checks the expected column, not the type's own result, against the processor. Together with
// GivesTheExpectedBits this ties the type to the hardware, and a failure here alone points to a
// wrong row in the table.
TEST_P(Operation, AgreesWithTheProcessor) {
    const Case& c = GetParam();
    const long double native = ApplyNative(c);
    // This must be tested before the NaN branch: 1 / 0 expects the NaN from the type, but the
    // processor returns infinity, which isnan would reject.
    if (!c.processorAgrees)
        EXPECT_TRUE(std::isinf(native)) << native;
    else if (c.expected.IsNaN())
        EXPECT_TRUE(std::isnan(native));
    else
        EXPECT_TRUE(vibrosel_test::SameBits(c.expected, native)) << native;
}
#endif

// The lambda puts the case name in place of an index, as in
// Constructed/Operation.GivesTheExpectedBits/sqrt_two.
INSTANTIATE_TEST_SUITE_P(Constructed, Operation, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct IntCase {
    std::int64_t value;
    // Given as raw bits, so that the conversion is not checked against itself.
    Extended bits;
};

TEST(ExtendedFromInt64, IsExactUpToTheLimits) {
    // kMax is 63 one bits, so its exponent is 62, the field 0x3FFF + 62 = 0x403D, and the
    // significand is shifted left by one to end in E. kMin has magnitude 2^63, which int64 cannot
    // hold as a positive number, so a conversion must not simply negate it.
    const IntCase cases[] = {
        {0, B(0, 0)},
        {1, kOne},
        {-1, Negative(kOne)},
        {3, B(0x4000, 0xC000000000000000)},
        {kMax, B(0x403D, 0xFFFFFFFFFFFFFFFE)},
        {kMax - 1, B(0x403D, 0xFFFFFFFFFFFFFFFC)},
        {kMin, B(0xC03E, kTop)},
        {kMin + 1, B(0xC03D, 0xFFFFFFFFFFFFFFFE)},
    };
    for (const IntCase& c : cases) {
        EXPECT_TRUE(Same(Extended(c.value), c.bits)) << c.value;
        EXPECT_EQ(ToInt64(Extended(c.value)), c.value);
#if defined(__x86_64__)
        EXPECT_TRUE(vibrosel_test::SameBits(Extended(c.value), static_cast<long double>(c.value)));
#endif
    }
}

TEST(ExtendedToInt64, RefusesWhatLiesOutsideTheRange) {
    // The range is lopsided: 2^63 is refused but -2^63 is accepted. At that size one unit is 1, so
    // Negative(Above(63, 1)) is -(2^63 + 1), the first value below the range.
    const std::pair<Extended, std::optional<std::int64_t>> cases[] = {
        {Pow2(63), std::nullopt},
        {Negative(Pow2(63)), kMin},
        {Negative(Above(63, 1)), std::nullopt},
        {Pow2(64), std::nullopt},
        {Negative(Pow2(100)), std::nullopt},
        {kMinusZero, 0},
        {kNaN, std::nullopt},
        {Pow2(62), std::int64_t{1} << 62},
    };
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(ToInt64(x), expected) << Show(x);
}

TEST(ExtendedComparison, OrdersAsNumbersWithTheNaNUnordered) {
    struct Order {
        Extended a, b;
        std::partial_ordering expected;
    };
    // Above(0, 1) against 1 is decided by the significand, Pow2(-63) against 1 by the exponent
    // alone. For two negatives the larger magnitude is the smaller number, as with -2 and -1.
    const Order cases[] = {
        {kMinusZero, Extended(0), std::partial_ordering::equivalent},
        {Extended(-1), Extended(1), std::partial_ordering::less},
        {Extended(-2), Extended(-1), std::partial_ordering::less},
        {Extended(kMin), kMinusZero, std::partial_ordering::less},
        {Above(0, 1), kOne, std::partial_ordering::greater},
        {Pow2(-63), kOne, std::partial_ordering::less},
        {Pow2(-16000), Extended(0), std::partial_ordering::greater},
        {kNaN, kNaN, std::partial_ordering::unordered},
        {kNaN, Extended(0), std::partial_ordering::unordered},
        {Extended(1), kNaN, std::partial_ordering::unordered},
    };
    for (const Order& c : cases) {
        const std::partial_ordering got = c.a <=> c.b;
        EXPECT_TRUE(got == c.expected) << Show(c.a) << " " << Show(c.b);
        EXPECT_EQ(c.a == c.b, c.expected == std::partial_ordering::equivalent);
        // For an unordered pair != is the one operator here that holds; ==, <, <= and > must all
        // be false.
        EXPECT_EQ(c.a != c.b, c.expected != std::partial_ordering::equivalent);
        EXPECT_EQ(c.a < c.b, c.expected == std::partial_ordering::less);
        // Cannot be written as the negation of >, which would be true for a NaN.
        EXPECT_EQ(c.a <= c.b, c.expected == std::partial_ordering::less ||
                                  c.expected == std::partial_ordering::equivalent);
        EXPECT_EQ(c.a > c.b, c.expected == std::partial_ordering::greater);
#if defined(__x86_64__)
        const long double na = vibrosel_test::ToNative(c.a), nb = vibrosel_test::ToNative(c.b);
        EXPECT_EQ(c.a < c.b, na < nb);
        EXPECT_EQ(c.a == c.b, na == nb);
        EXPECT_EQ(c.a > c.b, na > nb);
#endif
    }
}

// A value computed after a fault carries the NaN through every operation.
TEST(ExtendedNaN, CarriesOnThroughAChain) {
    const Extended afterFault = Sqrt(Extended(-4));
    EXPECT_TRUE(afterFault.IsNaN());
    // The fault passes through *, +, /, -, Sqrt and RoundToInteger in turn; an operation that
    // dropped the NaN would let an ordinary number come out at the end.
    const Extended chain = RoundToInteger(Sqrt((afterFault * 2 + 1) / 3 - 4));
    EXPECT_TRUE(chain.IsNaN());
    // The conversion yields an empty optional, so a fault cannot pass for an integer such as 0.
    EXPECT_FALSE(ToInt64(chain));
    // A NaN is unequal even to itself, so detecting one takes IsNaN and not a comparison.
    EXPECT_FALSE(chain == chain);
}

}  // namespace
}  // namespace vibrosel

// The Fixed4 computation as the window sees it: the results handed over, in
// order, up to the first failure, and the failure's message.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/extended.h"
#include "core/isolation.h"
#if defined(__x86_64__)
#include "tests/support/native_extended.h"
#endif
#include "tests/support/worked_example.h"

namespace vibrosel {
namespace {

struct Recorder : ResultSink {
    explicit Recorder(std::string sep) : separator(std::move(sep)) {}
    void Hand(Result which, Fixed4 value) override {
        order.push_back(which);
        texts.push_back(FormatFixed4(value, separator));
    }
    void NaturalFrequency(Fixed4 value) override { f0 = FormatFixed4(value, separator); }
    std::string separator;
    std::vector<Result> order;
    std::vector<std::string> texts;
    std::string f0 = "not stored";
};

// Records which inputs were read, to show nothing is read after a failure.
struct CountingSource : TextSource {
    using TextSource::TextSource;
    std::string Read(Input which) override {
        reads.push_back(which);
        return TextSource::Read(which);
    }
    std::vector<Input> reads;
};

struct Case {
    const char* name;
    std::array<std::string, 6> texts;  // m, Y1, Y3, Kz, f, a
    std::string separator;
    std::vector<std::string> results;  // Pa, P1, P3, v, n, E, Za, Zv, nv as far as handed
    std::string f0;
    std::string failure;  // empty when the run succeeds
};

// The window's default texts with some of them replaced.
std::array<std::string, 6> Defaults(
    std::initializer_list<std::pair<Input, std::string>> changes = {}) {
    std::array<std::string, 6> t = vibrosel_test::kWorkedInputs;
    for (const auto& [which, text] : changes)
        t[static_cast<std::size_t>(which)] = text;
    return t;
}

const char* const kDivZero = "Floating point division by zero";
const char* const kInvalid = "Invalid floating point operation";

const Case kCases[] = {
    {"defaults",
     Defaults(),
     ",",
     {vibrosel_test::kWorkedResults.begin(), vibrosel_test::kWorkedResults.end()},
     "11,4415",
     ""},
    {"f_at_natural_frequency",
     Defaults({{Input::f, "11,4415"}}),
     ",",
     {"61,25", "55,5556", "69,4445", "1", "2,2361", "-123,61", "0,0072", "0,0161", "8,4903"},
     "11,4415",
     ""},
    {"f_400",
     Defaults({{Input::f, "400"}}),
     ",",
     {"61,25", "55,5556", "69,4445", "34,9605", "0,0152", "98,48", "0,0002", "0", "0"},
     "11,4415",
     ""},
    {"m_100",
     Defaults({{Input::m, "100"}}),
     ",",
     {"245", "222,2222", "277,7778", "5,2441", "0,1542", "84,58", "0,0028", "0,0004", "1,4502"},
     "5,7207",
     ""},
    // h, the 188.4 of the amplitude, lies one unit in the last place above
    // the nearest extended value: with the nearest one Za would end in 9.
    {"amplitude_decided_by_the_high_h",
     Defaults({{Input::f, "1"}, {Input::a, "566614000000"}}),
     ",",
     {"61,25", "55,5556", "69,4445", "0,0874", "1,2002", "-20,02", "4693240767,0358",
      "5632827568,5964", "22691338678,2027"},
     "11,4415",
     ""},
    {"f_0",
     Defaults({{Input::f, "0"}}),
     ",",
     {"61,25", "55,5556", "69,4445", "0", "1", "0"},
     "11,4415",
     kDivZero},
    {"m_0", Defaults({{Input::m, "0"}}), ",", {"0", "0", "0"}, "not stored", kDivZero},
    {"Y3_0", Defaults({{Input::Y3, "0"}}), ",", {"61,25", "0"}, "not stored", kInvalid},
    {"Kz_0", Defaults({{Input::Kz, "0"}}), ",", {"61,25", "55,5556", "69,4445"}, "0", kDivZero},
    {"m_negative",
     Defaults({{Input::m, "-25"}}),
     ",",
     {"-61,25", "-55,5556", "-69,4445"},
     "not stored",
     kInvalid},
    {"m_and_Kz_0",
     Defaults({{Input::m, "0"}, {Input::Kz, "0"}}),
     ",",
     {"0", "0", "0"},
     "not stored",
     kInvalid},
    {"f_and_a_0",
     Defaults({{Input::f, "0"}, {Input::a, "0"}}),
     ",",
     {"61,25", "55,5556", "69,4445", "0", "1", "0"},
     "11,4415",
     kInvalid},
    {"Y1_plus_Y3_0",
     Defaults({{Input::Y1, "120"}, {Input::Y3, "-120"}}),
     ",",
     {"61,25"},
     "not stored",
     kDivZero},
    {"m_text",
     Defaults({{Input::m, "abc"}}),
     ",",
     {},
     "not stored",
     "'\u2068abc\u2069' is not a valid floating point value"},
    {"a_empty",
     Defaults({{Input::a, ""}}),
     ",",
     {"61,25", "55,5556", "69,4445", "2,622", "0,5609", "43,91"},
     "11,4415",
     "'\u2068\u2069' is not a valid floating point value"},
    {"blanks_kept_in_message",
     Defaults({{Input::Y1, " 1 5"}}),
     ",",
     {"61,25"},
     "not stored",
     "'\u2068 1 5\u2069' is not a valid floating point value"},
    {"full_stop_separator",
     Defaults(),
     ".",
     {"61.25", "55.5556", "69.4445"},
     "not stored",
     "'\u206832,3\u2069' is not a valid floating point value"},
    {"full_stop_separator_all_dots",
     Defaults({{Input::Kz, "32.3"}}),
     ".",
     {"61.25", "55.5556", "69.4445", "2.622", "0.5609", "43.91", "0.0028", "0.0016", "5.8009"},
     "11.4415",
     ""},
    {"full_stop_under_comma",
     Defaults({{Input::Kz, "32.3"}}),
     ",",
     {"61,25", "55,5556", "69,4445"},
     "not stored",
     "'\u206832.3\u2069' is not a valid floating point value"},
    // Stores round ties to even: P1 = 10 m Y3 / (2 Y1 + 2 Y3) with Y1 = Y3
    // is 2.5 or 7.5 ten-thousandths here, exactly.
    {"store_tie_down",
     Defaults({{Input::m, "0,0001"}, {Input::Y1, "1"}, {Input::Y3, "1"}, {Input::Kz, "-1"}}),
     ",",
     {"0,0002", "0,0002", "0,0002"},
     "not stored",
     kInvalid},
    {"store_tie_up",
     Defaults({{Input::m, "0,0003"}, {Input::Y1, "1"}, {Input::Y3, "1"}, {Input::Kz, "-1"}}),
     ",",
     {"0,0007", "0,0008", "0,0008"},
     "not stored",
     kInvalid},
    // Results near the top of the range are still stored exactly; the natural
    // frequency then rounds to 0 and the detuning divides by it.
    {"large_mass",
     Defaults({{Input::m, "250000000000000"}}),
     ",",
     {"612500000000000", "555555555555555,5556", "694444444444444,4445"},
     "0",
     kDivZero},
    // A result beyond the range of Fixed4 is an invalid operation at the store.
    {"result_out_of_range",
     Defaults({{Input::m, "922337203685477"}}),
     ",",
     {},
     "not stored",
     kInvalid},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class Computation : public testing::TestWithParam<Case> {};

TEST_P(Computation, HandsOverResultsInOrderUpToTheFirstFailure) {
    const Case& c = GetParam();
    TextSource source(c.texts);
    Recorder sink(c.separator);
    std::optional<Failure> failure = ComputeIsolation(source, sink, c.separator);
    EXPECT_EQ(sink.texts, c.results);
    EXPECT_EQ(sink.f0, c.f0);
    EXPECT_EQ(failure ? failure->message : "", c.failure);
    const Result order[] = {Result::Pa, Result::P1, Result::P3, Result::v, Result::n,
                            Result::E,  Result::Za, Result::Zv, Result::nv};
    ASSERT_LE(sink.order.size(), std::size(order));
    for (std::size_t i = 0; i < sink.order.size(); ++i)
        EXPECT_EQ(sink.order[i], order[i]);
}

INSTANTIATE_TEST_SUITE_P(Examples, Computation, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComputationReads, EachInputWhenFirstNeededAndNothingAfterAFailure) {
    CountingSource full(Defaults());
    Recorder sink(",");
    EXPECT_FALSE(ComputeIsolation(full, sink, ","));
    EXPECT_EQ(full.reads,
              (std::vector<Input>{Input::m, Input::Y1, Input::Y3, Input::Kz, Input::f, Input::a}));

    CountingSource failing(Defaults({{Input::Kz, "0"}}));
    EXPECT_TRUE(ComputeIsolation(failing, sink, ","));
    // Kz = 0 faults in step 5, after f was read; a is never read.
    EXPECT_EQ(failing.reads,
              (std::vector<Input>{Input::m, Input::Y1, Input::Y3, Input::Kz, Input::f}));
}

TEST(ComputationReads, TheFaultKindMatchesItsMessage) {
    TextSource source(Defaults({{Input::f, "0"}}));
    Recorder sink(",");
    std::optional<Failure> failure = ComputeIsolation(source, sink, ",");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, FailureKind::DivisionByZero);
    TextSource text(Defaults({{Input::f, "x"}}));
    EXPECT_EQ(ComputeIsolation(text, sink, ",")->kind, FailureKind::InvalidText);
}

TEST(ComputationReads, RepeatedRunsGiveTheSameResults) {
    Recorder first(","), second(",");
    TextSource a(Defaults()), b(Defaults());
    ComputeIsolation(a, first, ",");
    ComputeIsolation(b, second, ",");
    EXPECT_EQ(first.texts, second.texts);
}

// The constants are given by their bits; h is what d * 30 gives in the
// format's own arithmetic, one unit in the last place above 188.4.
TEST(MethodConstants, TheHighHIsDTimesThirty) {
    const Constants& c = MethodConstants();
    EXPECT_EQ(c.h, c.d * 30);
    EXPECT_EQ(c.h.significand() - 1, 0xBC66666666666666ull);
}

#if defined(__x86_64__)
// On x86-64 the processor's own format says which values are the nearest.
TEST(MethodConstants, AreTheNearestValuesExceptTheOneHighH) {
    using vibrosel_test::ToNative;
    const Constants& c = MethodConstants();
    EXPECT_EQ(ToNative(c.g), 9.8L);
    EXPECT_EQ(ToNative(c.k), 0.159154943091895335768883763372514362L);
    EXPECT_EQ(ToNative(c.p), 6.28318530717958647692528676655900577L);
    EXPECT_EQ(ToNative(c.d), 6.28L);
    EXPECT_EQ(ToNative(c.h), std::nextafter(188.4L, 1000.0L));
    volatile long double thirty = 30;
    EXPECT_EQ(ToNative(c.h), ToNative(c.d) * thirty);
}
#endif

}  // namespace
}  // namespace vibrosel

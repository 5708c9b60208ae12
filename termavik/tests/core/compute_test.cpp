/*
 * Checks the computed figures mostly through the texts drawn for a record, and directly through
 * ComputeResults where the bare number matters. Cases start from DefaultSourceData, change the few
 * fields under test and draw into a TextRecorder. Texts are then picked by index, so the order of
 * the lines is part of what is tested: index 1 is the height lz, index 8 the БЕТА line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/drawresults.h"
#include "tests/support/defaultlines.h"

namespace termavik {
namespace {

// Keeps the texts only; a test that cares where a run stands has to look at the recorder's runs.
std::vector<std::string> DrawnTexts(const SourceData& rec) {
    TextRecorder dc;
    DrawResults(rec, dc);
    return dc.Texts();
}

SourceData WithCaseType(int caseType) {
    SourceData d = DefaultSourceData();
    d.m_caseType = caseType;
    return d;
}

TEST(DrawResultsTest, NineRunsAtTheirPointsChangingNoField) {
    const SourceData rec = DefaultSourceData();
    const SourceData before = rec;
    TextRecorder dc;
    DrawResults(rec, dc);
    EXPECT_EQ(dc.runs, RunsOf(kSealedLines));
    EXPECT_EQ(rec, before);
}

TEST(DrawResultsTest, DefaultsOfBothCasingTypes) {
    EXPECT_EQ(DrawnTexts(WithCaseType(0)), kSealedLines);
    EXPECT_EQ(DrawnTexts(WithCaseType(1)), kPerforatedLines);
    // Only 1 selects the perforated casing; no selection or a stray value is sealed.
    EXPECT_EQ(DrawnTexts(WithCaseType(-1)), kSealedLines);
    EXPECT_EQ(DrawnTexts(WithCaseType(2)), kSealedLines);
}

struct Unused {
    const char* what;
    std::function<void(SourceData&)> change;
};

// Fields that no line depends on, per casing type.
TEST(DrawResultsTest, FieldsThatChangeNoLine) {
    const std::vector<Unused> always = {
        {"layout", [](SourceData& d) { d.m_layout = 1; }},
        {"P", [](SourceData& d) { d.m_P = 999; }},
        {"b0", [](SourceData& d) { d.m_b0 = 0; }},
        {"g", [](SourceData& d) { d.m_g = 1; }},
        {"tdop", [](SourceData& d) { d.m_tdop = -273; }},
    };
    const std::vector<Unused> perforatedOnly = {
        {"n", [](SourceData& d) { d.m_nBoards = 40; }},
        {"b", [](SourceData& d) { d.m_b = 3; }},
        {"Vgn", [](SourceData& d) { d.m_Vgn = 7; }},
        {"holes", [](SourceData& d) { d.m_holesArea = 0.01; }},
    };
    const std::vector<Unused> sealedOnly = {
        {"Vg1", [](SourceData& d) { d.m_Vg1 = 5; }},
        {"Vg2", [](SourceData& d) { d.m_Vg2 = 5; }},
    };
    auto check = [](int caseType, const std::vector<Unused>& changes,
                    const std::vector<std::string>& expected) {
        // A fresh record for each change, so one field's effect cannot hide or cancel another's.
        for (const Unused& u : changes) {
            SourceData d = WithCaseType(caseType);
            u.change(d);
            EXPECT_EQ(DrawnTexts(d), expected) << u.what << " in casing type " << caseType;
        }
    };
    // Each list runs only against a casing type that ignores it: the sealed height takes Vgn and
    // the board gaps, the perforated one Vg1 and Vg2.
    check(0, always, kSealedLines);
    check(1, always, kPerforatedLines);
    check(1, perforatedOnly, kPerforatedLines);
    check(0, sealedOnly, kSealedLines);
}

TEST(ComputeResultsTest, OneBoardHasNoGap) {
    SourceData d = DefaultSourceData();
    d.m_nBoards = 1;
    // With n = 1 the gap term is zero, which leaves 0.05 / 0.02 = 2.5 plus one board thickness of
    // 0.002.
    EXPECT_DOUBLE_EQ(ComputeResults(d).lz, 0.05 / (0.1 * 0.2) + 0.002);
    EXPECT_EQ(DrawnTexts(d)[1], "lz = 2.502000");
}

TEST(ComputeResultsTest, ZeroBoardLengthGivesInfiniteHeightAndNaNSurface) {
    SourceData d = DefaultSourceData();
    d.m_lx = 0;
    // 0.05 / (0 * 0.2) is positive infinity in floating point, and infinity times zero is NaN.
    const ThermalResults r = ComputeResults(d);
    EXPECT_TRUE(std::isinf(r.lz) && r.lz > 0);
    EXPECT_TRUE(std::isnan(r.Sz));
    const std::vector<std::string> lines = DrawnTexts(d);
    // An ASSERT, because the checks below index the vector and must not run on a shorter one.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[1], "lz = inf");
    EXPECT_EQ(lines[2], "Sз = nan");
    for (int k : {0, 3, 4, 5, 6, 7, 8})
        EXPECT_EQ(lines[k], kSealedLines[k]) << k;
}

TEST(ComputeResultsTest, ZeroOverZeroHeightIsNaN) {
    SourceData d = WithCaseType(1);
    d.m_lx = 0;
    // Both must be zero for 0 / 0; a positive one would make the height infinite instead.
    d.m_Vg1 = d.m_Vg2 = 0;
    EXPECT_TRUE(std::isnan(ComputeResults(d).lz));
}

struct TemperatureCase {
    double tc;
    const char* temperature;  // as the three temperature lines write it
    const char* beta;
};

class TemperatureTest : public ::testing::TestWithParam<TemperatureCase> {};

TEST_P(TemperatureTest, ZoneAndMeanTemperaturesAreTcAndBetaItsReciprocalKelvin) {
    SourceData d = DefaultSourceData();
    d.m_tc = GetParam().tc;
    const std::vector<std::string> lines = DrawnTexts(d);
    const std::string t = GetParam().temperature;
    EXPECT_EQ(lines[5], "tз = " + t);
    EXPECT_EQ(lines[6], "tm1 = " + t);
    EXPECT_EQ(lines[7], "tm2 = " + t);
    // Beta is 1 / (tc + 273): -273 divides by zero and gives inf, 500 gives 1 / 773 = 0.001294,
    // -20.5 gives 1 / 252.5 = 0.003960.
    EXPECT_EQ(lines[8], std::string("БЕТА 1,2 = ") + GetParam().beta);
}

INSTANTIATE_TEST_SUITE_P(Bounds, TemperatureTest,
                         ::testing::Values(TemperatureCase{-273, "-273.000000", "inf"},
                                           TemperatureCase{500, "500.000000", "0.001294"},
                                           TemperatureCase{-20.5, "-20.500000", "0.003960"}));

TEST(ComputeResultsTest, NegativeResultsAreShownAsComputed) {
    SourceData d = DefaultSourceData();
    d.m_holesArea = 1;         // openings larger than the casing
    d.m_caseThickness = 0.15;  // walls thicker than half the casing
    const std::vector<std::string> lines = DrawnTexts(d);
    // The 0.24 of casing surface minus 1 is -0.76, and eight times that is -6.08.
    EXPECT_EQ(lines[0], "Sкс = -0.760000");
    EXPECT_EQ(lines[4], "СИГМАкс = -6.080000");
    // u = v = w = -0.1: (-0.1 * -0.2 + 0.01) * 2
    EXPECT_EQ(lines[3], "Sкв = 0.060000");
}

TEST(ComputeResultsTest, VeryLargeValueIsDrawnInFull) {
    SourceData d = DefaultSourceData();
    // A board area of 1 keeps the quotient at half the largest double; the default 0.1 * 0.2 would
    // make it 50 times larger and overflow to inf.
    d.m_lx = d.m_ly = 1;
    d.m_Vgn = std::numeric_limits<double>::max() / 2;
    TextRecorder dc;
    DrawResults(d, dc);
    const std::string& lz = dc.runs[1].text;
    EXPECT_EQ(lz, "lz = " + FormatFixed6(ComputeResults(d).lz));
    EXPECT_GT(lz.size(), 300u);
    EXPECT_EQ(lz.substr(lz.size() - 7), ".000000");
}

TEST(ComputeResultsTest, LowestBoardCountWrapsInsteadOfOverflowing) {
    SourceData d = DefaultSourceData();
    // With b = 0.2 the wrapped count 2147483647 gives about 4.3e8, well above the limit checked
    // below.
    d.m_nBoards = std::numeric_limits<std::int32_t>::min();
    // n - 1 wraps to the largest count: the gap term is positive and huge.
    EXPECT_GT(ComputeResults(d).lz, 1e8);
}

}  // namespace
}  // namespace termavik

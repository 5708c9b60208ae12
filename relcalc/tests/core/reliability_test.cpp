/*
 * Checks ComputeReliability on small element catalogues, comparing its results with printed
 * figures, with formulas recomputed in the test, or with bounds. Enter fills one catalogue row the
 * way a user's answers would; EmptyUnit runs it with a zero count over every row, and
 * WorkedExample then fills four rows on top of that. The rate, MTBF and probability arrays run
 * from the minimal over the mean to the maximal estimate of the rate. The probability table is
 * indexed by time point first, and its rows run the other way.
 */
#include "core/reliability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/fields.h"

namespace relcalc {
namespace {

// A group with n = 0 still goes through AddGroupCount but gets no load. Fixed-load rows get none
// either, so their k is a mere placeholder. Counts must fit 16 bits, because the cast would
// silently change a larger one.
void Enter(ElementCatalogue& catalogue, int row,
           std::initializer_list<std::pair<int, double>> groups) {
    BeginEntry(catalogue, row);
    for (const auto& [n, k] : groups) {
        AddGroupCount(catalogue, row, static_cast<std::int16_t>(n));
        if (!IsFixedLoad(row) && n != 0)
            AddGroupLoad(catalogue, row, static_cast<std::int16_t>(n), k);
    }
}

ElementCatalogue EmptyUnit() {
    ElementCatalogue catalogue;
    InitCatalogue(catalogue);
    for (int row = 1; row <= ElementTypeCount; ++row)
        Enter(catalogue, row, {{0, 0}});
    return catalogue;
}

ElementCatalogue WorkedExample() {
    ElementCatalogue catalogue = EmptyUnit();
    // Row 1 has 20 elements in two groups, with a mean load factor of (12 * 0.5 + 8 * 0.7) / 20 =
    // 0.58.
    Enter(catalogue, 1, {{12, 0.5}, {8, 0.7}, {0, 0}});
    Enter(catalogue, 2, {{40, 0.3}, {0, 0}});
    Enter(catalogue, 6, {{10, 0.4}, {0, 0}});
    Enter(catalogue, 10, {{150, 0}});
    return catalogue;
}

// Every figure of the worked example, as the report prints it.
TEST(ReliabilityTest, WorkedExampleToEveryPrintedFigure) {
    ElementCatalogue catalogue = WorkedExample();
    const ReliabilityResult r = ComputeReliability(catalogue, 50, 20, 1000);

    EXPECT_EQ(r.zoneTemp, 343);
    const char* rates[] = {" 1.6384E-06", " 3.6147E-06", " 1.3735E-05"};
    const char* mtbf[] = {" 610356", " 276648", "  72807"};
    const char* probability[] = {"0.998362952", "0.996391824", "0.986358955"};
    for (int e = 0; e < 3; ++e) {
        // Width 11 leaves five significant digits, so this compares what a reader sees and not the
        // last bits of the double.
        EXPECT_EQ(FormatSci(r.totalRate[e], 11), rates[e]) << e;
        EXPECT_EQ(FormatFixed(r.mtbf[e], 7, 0), mtbf[e]) << e;
        EXPECT_EQ(FormatFixed(r.probability[e], 10, 9), probability[e]) << e;
    }
    EXPECT_EQ(r.timePoints, (std::array<double, 5>{0, 250, 500, 750, 1000}));
    const char* table[3][5] = {
        {"1.00000", "0.99657", "0.99316", "0.98975", "0.98636"},  // MIN: from the maximal estimate
        {"1.00000", "0.99910", "0.99819", "0.99729", "0.99639"},
        {"1.00000", "0.99959", "0.99918", "0.99877", "0.99836"},  // MAX: from the minimal estimate
    };
    // The loops go by printed line, so the time index k comes first in the result but second in
    // the expected table.
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(FormatFixed(r.probabilityTable[k][row], 7, 5), table[row][k]) << row << k;

    // These rates leave out the temperature factor: row 1 gives 5e-9 * 20 * 0.58 = 5.8e-8. Their
    // sum, 3.138e-6, is therefore below the mean total of 3.6147e-6.
    const char* perType[ElementTypeCount] = {" 5.800E-08", " 4.800E-07", " 0.000E+00", " 0.000E+00",
                                             " 0.000E+00", " 2.000E-06", " 0.000E+00", " 0.000E+00",
                                             " 0.000E+00", " 6.000E-07", " 0.000E+00"};
    for (int row = 1; row <= ElementTypeCount; ++row)
        EXPECT_EQ(FormatSci(CatalogueRow(catalogue, row).failureRate, 10), perType[row - 1]) << row;
}

// Floating-point results depend on the order of operations, and the comparisons here are exact.
// Multiplying the factors in another order, or adding the rows from 11 down to 1, could change the
// last bits and fail the test.
TEST(ReliabilityTest, SumFollowsTheGivenOrderOfOperations) {
    ElementCatalogue catalogue = WorkedExample();
    const ReliabilityResult r = ComputeReliability(catalogue, 50, 20, 1000);
    for (int e = 0; e < 3; ++e) {
        double total = 0;
        for (int row = 1; row <= ElementTypeCount; ++row) {
            const ElementType& t = CatalogueRow(catalogue, row);
            // 343 is the zone temperature, 50 + 20 + 273.
            total =
                ((t.baseRates[e] * t.count) * t.loadFactor) * (1 + 343.0 * TempCoefficient(row)) +
                total;
        }
        EXPECT_EQ(r.totalRate[e], total) << e;
        EXPECT_EQ(r.mtbf[e], 1 / total) << e;
        EXPECT_EQ(r.probability[e], std::exp(-total * 1000)) << e;
    }
}

struct TimeCase {
    double T;
    std::array<double, 5> points;
};

// The quarters of T are cut down to whole hours, not rounded: T = 3 gives 0.75, 1.5 and 2.25 for
// the inner points, which become 0, 1 and 2.
TEST(ReliabilityTest, TimePointsAreWholeHours) {
    const TimeCase cases[] = {
        {1000, {0, 250, 500, 750, 1000}},
        {1000.5, {0, 250, 500, 750, 1000}},
        {3, {0, 0, 1, 2, 3}},
        {0.5, {0, 0, 0, 0, 0}},
        {100000, {0, 25000, 50000, 75000, 100000}},
    };
    for (const auto& c : cases) {
        ElementCatalogue catalogue = WorkedExample();
        const ReliabilityResult r = ComputeReliability(catalogue, 50, 20, c.T);
        EXPECT_EQ(r.timePoints, c.points) << c.T;
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(r.probabilityTable[0][row], 1.0);
        // Below one hour all five points are 0, and exp(0) is exactly 1 whatever the rate.
        if (c.T < 1) {
            for (const auto& column : r.probabilityTable)
                EXPECT_EQ(column, (std::array{1.0, 1.0, 1.0}));
        }
    }
}

// The summary uses T as given, while the last table column uses the whole 1000 hours. The extra
// half hour makes the summary value slightly smaller.
TEST(ReliabilityTest, FractionalTimeCountsInTheSummaryOnly) {
    ElementCatalogue catalogue = WorkedExample();
    const ReliabilityResult r = ComputeReliability(catalogue, 50, 20, 1000.5);
    EXPECT_EQ(r.probability[0], std::exp(-r.totalRate[0] * 1000.5));
    EXPECT_EQ(r.probabilityTable[4][2], std::exp(-r.totalRate[0] * 1000));
    EXPECT_LT(r.probability[0], r.probabilityTable[4][2]);
}

TEST(ReliabilityTest, ZoneTemperatureExtremes) {
    ElementCatalogue catalogue = WorkedExample();
    EXPECT_EQ(ComputeReliability(catalogue, 40, 5, 1000).zoneTemp, 318);
    EXPECT_EQ(ComputeReliability(catalogue, 60, 35, 1000).zoneTemp, 368);
}

TEST(ReliabilityTest, FixedLoadRowWithoutElementsAddsNothing) {
    ElementCatalogue catalogue = EmptyUnit();
    Enter(catalogue, 1, {{10, 0.5}, {0, 0}});
    const ReliabilityResult r = ComputeReliability(catalogue, 50, 20, 1000);
    EXPECT_EQ(CatalogueRow(catalogue, 10).loadFactor, 1.0);
    // With no elements in row 10 the total is that of row 1 alone, 2.5e-8 * 1.0343, to the last
    // bit.
    EXPECT_EQ(r.totalRate[1], ((5e-9 * 10) * 0.5) * (1 + 343 * 0.0001));
}

// A zero total makes the MTBF 1 / 0, which is plus infinity in IEEE arithmetic; the sign is
// checked because a total of -0.0 would give minus infinity. FormatFixed has a text for this
// value.
TEST(ReliabilityTest, UnitWithoutElements) {
    ElementCatalogue catalogue = EmptyUnit();
    const ReliabilityResult r = ComputeReliability(catalogue, 50, 20, 1000);
    for (int e = 0; e < 3; ++e) {
        EXPECT_EQ(r.totalRate[e], 0);
        EXPECT_TRUE(std::isinf(r.mtbf[e]) && r.mtbf[e] > 0);
        EXPECT_EQ(r.probability[e], 1);
    }
    for (const auto& column : r.probabilityTable)
        EXPECT_EQ(column, (std::array{1.0, 1.0, 1.0}));
}

TEST(ReliabilityTest, HugeRateTimesTimeUnderflowsQuietly) {
    ElementCatalogue catalogue = EmptyUnit();
    Enter(catalogue, 4, {{32767, 0.7}, {0, 0}});
    const ReliabilityResult r = ComputeReliability(catalogue, 60, 35, 100000);
    EXPECT_GT(r.totalRate[2] * 100000, 700);
    // exp reaches an exact zero only for arguments below about -745, so the bound of 700 above
    // merely shows that the product is large.
    EXPECT_EQ(r.probability[2], 0);
    EXPECT_EQ(FormatFixed(r.probability[2], 10, 9), "0.000000000");
    EXPECT_EQ(r.probabilityTable[0][1], 1);
}

// A negative count is carried through the formulas without clamping: the rate and the MTBF turn
// negative, and exp of a positive argument exceeds 1.
TEST(ReliabilityTest, NegativeCountsGiveNegativeRatesUnchanged) {
    ElementCatalogue catalogue = EmptyUnit();
    Enter(catalogue, 1, {{-10, 0.5}, {0, 0}});
    const ReliabilityResult r = ComputeReliability(catalogue, 50, 20, 1000);
    EXPECT_LT(r.totalRate[1], 0);
    EXPECT_LT(r.mtbf[1], 0);
    EXPECT_GT(r.probability[1], 1);
}

// The three estimates need not be in ascending order, so no code may sort them or take the mean to
// lie between the other two. The load of 0 has no effect because row 5 has a fixed load; otherwise
// all the totals would be 0.
TEST(ReliabilityTest, PushButtonsMakeTheMeanExceedTheMaximum) {
    ElementCatalogue catalogue = EmptyUnit();
    Enter(catalogue, 5, {{100, 0}});
    const ReliabilityResult r = ComputeReliability(catalogue, 50, 20, 1000);
    EXPECT_GT(r.totalRate[1], r.totalRate[2]);
}

}  // namespace
}  // namespace relcalc

/*
 * Checks the catalogue of element types: its fixed names and reference figures, and the entry of
 * element counts with their load factors. An entry starts with BeginEntry on a row. Each group
 * then goes through AddGroupCount and, where a load applies, AddGroupLoad, and the row keeps the
 * total count and the weighted mean load. Rows are numbered from 1.
 */
#include "core/catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "core/cp866.h"

namespace relcalc {
namespace {

// SetUp runs before each test, so entries made in one test never reach another.
class CatalogueTest : public testing::Test {
  protected:
    void SetUp() override { InitCatalogue(catalogue); }
    const ElementType& Row(int row) { return CatalogueRow(catalogue, row); }
    ElementCatalogue catalogue;
};

TEST_F(CatalogueTest, NamesAreCp866Of32Characters) {
    for (int row = 1; row <= ElementTypeCount; ++row) {
        const std::string& name = Row(row).name;
        EXPECT_EQ(name.size(), 32u) << row;
        EXPECT_EQ(name.front(), ' ') << row;
        EXPECT_EQ(name.back(), '.') << row;
    }
    EXPECT_EQ(Cp866ToUtf8(Row(1).name), " ИНТЕГРАЛЬНЫЕ МИКРОСХЕМЫ........");
    EXPECT_EQ(Cp866ToUtf8(Row(11).name), " РАЗ\"ЕМЫ........................");
    // The quote follows the leading blank and three letters, which puts it at index 4 in CP866. In
    // UTF-8 the index would differ.
    EXPECT_EQ(Row(11).name[4], '\x22');
}

TEST_F(CatalogueTest, ReferenceFiguresByRow) {
    struct Case {
        int row;
        double maxLoad, tempCoefficient, minimal, mean, maximal;
    };
    const Case cases[] = {
        {1, 0.7, 0.0001, 1e-9, 5e-9, 1e-8},        {2, 0.5, 0.0008, 4e-9, 4e-8, 4e-7},
        {3, 0.4, 0.0009, 4.6e-9, 8.7e-8, 1.65e-7}, {4, 0.7, 0.0009, 7.3e-7, 1.2e-6, 2e-6},
        {5, 1.0, 0, 4.3e-8, 7e-7, 1.1e-7},         {6, 0.7, 0.0005, 2.7e-7, 5e-7, 1.44e-6},
        {7, 0.7, 0.0007, 2e-8, 1.57e-7, 6.78e-7},  {8, 0.8, 0.0003, 6.3e-8, 1e-7, 2.13e-7},
        {9, 0.7, 0.003, 3e-9, 3.5e-8, 5.13e-7},    {10, 1.0, 0, 2e-9, 4e-9, 5e-9},
        {11, 1.0, 0, 2.5e-8, 6.2e-8, 1.11e-6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MaxLoadFactor(c.row), c.maxLoad) << c.row;
        EXPECT_EQ(TempCoefficient(c.row), c.tempCoefficient) << c.row;
        EXPECT_EQ(Row(c.row).baseRates, (std::array{c.minimal, c.mean, c.maximal})) << c.row;
        // The three fixed-load rows are the ones listed with a maximum load of 1.0 and a zero
        // temperature coefficient.
        EXPECT_EQ(IsFixedLoad(c.row), c.row == 5 || c.row == 10 || c.row == 11) << c.row;
    }
}

TEST_F(CatalogueTest, NameBeforeStop) {
    EXPECT_EQ(Cp866ToUtf8(NameBeforeStop(Row(1).name)), " ИНТЕГРАЛЬНЫЕ МИКРОСХЕМЫ");
    // Row 9's only full stop is its last character.
    EXPECT_EQ(Cp866ToUtf8(NameBeforeStop(Row(9).name)), " КОНДЕНСАТОРЫ ЭЛЕКТРОЛИТИЧЕСКИЕ");
    EXPECT_EQ(Cp866ToUtf8(NameBeforeStop(Row(11).name)), " РАЗ\"ЕМЫ");
    // Without a full stop the result is cut at 31 characters, the most that a 32-character name
    // ending in its only stop can give.
    EXPECT_EQ(NameBeforeStop(std::string(40, 'X')).size(), 31u);
}

// Enters groups (n, k) on a row as the dialogue does.
struct Group {
    std::int16_t count;
    double load;
};

struct EntryCase {
    const char* what;
    int row;
    std::vector<Group> groups;
    std::int16_t count;
    double loadFactor;
};

TEST_F(CatalogueTest, EntryOperations) {
    // The weighted mean of the first case is (12 * 0.5 + 8 * 0.7) / 20 = 0.58. A negative group
    // takes its share out again: (10 * 0.4 - 5 * 0.2) / 5 = 0.6. When the count returns to 0 the
    // load must be 0 too, as there is nothing to divide by.
    const EntryCase cases[] = {
        {"two groups give the weighted mean", 1, {{12, 0.5}, {8, 0.7}}, 20, 0.58},
        {"one group", 1, {{12, 0.5}}, 12, 0.5},
        {"first count 0, ordinary", 2, {{0, 0}}, 0, 0.0},
        {"first count 0, fixed load", 5, {{0, 0}}, 0, 1.0},
        {"fixed load 150", 10, {{150, 0}}, 150, 1.0},
        {"negative group back to 0", 3, {{5, 0.3}, {-5, 0.4}}, 0, 0.0},
        {"negative group", 3, {{10, 0.4}, {-5, 0.2}}, 5, 0.6},
    };
    for (const auto& c : cases) {
        BeginEntry(catalogue, c.row);
        for (const Group& g : c.groups) {
            ASSERT_TRUE(AddGroupCount(catalogue, c.row, g.count)) << c.what;
            // Fixed-load rows hold 1.0 without a load being entered, and an empty group has none
            // to weigh. The zero loads in those cases are therefore placeholders that are never
            // passed on.
            if (!IsFixedLoad(c.row) && g.count != 0)
                AddGroupLoad(catalogue, c.row, g.count, g.load);
        }
        EXPECT_EQ(Row(c.row).count, c.count) << c.what;
        EXPECT_DOUBLE_EQ(Row(c.row).loadFactor, c.loadFactor) << c.what;
    }
}

TEST_F(CatalogueTest, MeanUsesTheGivenOrderOfOperations) {
    BeginEntry(catalogue, 1);
    AddGroupCount(catalogue, 1, 12);
    AddGroupLoad(catalogue, 1, 12, 0.5);
    EXPECT_EQ(Row(1).loadFactor, 0.5);
    AddGroupCount(catalogue, 1, 8);
    AddGroupLoad(catalogue, 1, 8, 0.7);
    // EXPECT_EQ allows no rounding difference, unlike the EXPECT_DOUBLE_EQ used for the entry
    // cases. A formula that is equal on paper but rounds differently could fail here.
    EXPECT_EQ(Row(1).loadFactor, (12.0 * 0.5 + 8.0 * 0.7) / 20.0);
}

TEST_F(CatalogueTest, CorrectionStartsAfresh) {
    BeginEntry(catalogue, 3);
    AddGroupCount(catalogue, 3, 40);
    AddGroupLoad(catalogue, 3, 40, 0.4);
    // Without this second start the 40 earlier elements would still count, giving 45 and a mean of
    // about 0.39.
    BeginEntry(catalogue, 3);
    AddGroupCount(catalogue, 3, 5);
    AddGroupLoad(catalogue, 3, 5, 0.3);
    EXPECT_EQ(Row(3).count, 5);
    EXPECT_EQ(Row(3).loadFactor, 0.3);
}

TEST_F(CatalogueTest, CountBeyond16BitsIsRefusedAndLeavesTheRow) {
    BeginEntry(catalogue, 1);
    ASSERT_TRUE(AddGroupCount(catalogue, 1, 30000));
    AddGroupLoad(catalogue, 1, 30000, 0.5);
    // 30000 + 3000 = 33000 exceeds 32767, so the call returns false and changes neither count nor
    // load. Adding 2767 lands exactly on the limit and is accepted.
    EXPECT_FALSE(AddGroupCount(catalogue, 1, 3000));
    EXPECT_EQ(Row(1).count, 30000);
    EXPECT_EQ(Row(1).loadFactor, 0.5);
    EXPECT_TRUE(AddGroupCount(catalogue, 1, 2767));
    EXPECT_EQ(Row(1).count, 32767);

    BeginEntry(catalogue, 2);
    ASSERT_TRUE(AddGroupCount(catalogue, 2, -32768));
    EXPECT_FALSE(AddGroupCount(catalogue, 2, -1));
    EXPECT_EQ(Row(2).count, -32768);
}

}  // namespace
}  // namespace relcalc

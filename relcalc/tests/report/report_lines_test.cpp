/*
 * Checks the text that ReportLines builds from a ReportData: 41 lines in CP866, indexed from 0
 * here while the report's lines are counted from 1. The tests make a fresh WorkedExample, may
 * change some of its fields, and look at the lines built from Data(). CP866 has one byte per
 * character, so lengths and offsets are taken on the raw lines, which are turned into UTF-8 to be
 * compared with Cyrillic text or shown. The last test prints the same example in Russian and in
 * English through ReportIn and compares what Figures finds in each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <regex>
#include <string_view>
#include <utility>
#include <vector>

#include "core/cp866.h"
#include "dialogue/helptext.h"
#include "dialogue/report.h"
#include "tests/support/language.h"
#include "tests/support/worked_example.h"

namespace relcalc {
namespace {

using testing::WorkedExample;

std::vector<std::string> Utf8Lines(const ReportData& data) {
    std::vector<std::string> lines;
    for (const std::string& line : ReportLines(data))
        lines.push_back(Cp866ToUtf8(line));
    return lines;
}

TEST(ReportLines, WorkedExampleLineByLine) {
    const WorkedExample example;
    const auto lines = Utf8Lines(example.Data());
    // Fatal, because the loop below reads as far as lines[40].
    ASSERT_EQ(lines.size(), 41u);
    // Only these lines are compared. In the MIN and MAX rows a time does not belong to the rate
    // beside it: 72807 is 1 / 1.3735E-05, the MAX row's rate, so the lowest mean time and
    // probability go with the highest rate.
    const std::pair<int, std::string> expected[] = {
        {1, std::string(14, ' ') + "   ***  РАСЧЕТ НАДЕЖНОСТИ РЭА НА ЭВМ  ***"},
        {2, ""},
        {3, "           ИСПОЛНИТЕЛЬ: Иванов И.И. гр. 123"},
        {4, std::string(24, ' ') + "Monday,  5- 3-2001"},
        {5, "                   РЕЗУЛЬТАТЫ РАСЧЕТА:"},
        {6, "   " + std::string(62, '-')},
        {7, "    N           НАИМЕНОВАНИЕ           КОЛ-ВО  К/НАГР   ИНТ/ОТК "},
        {9, "    1.  ИНТЕГРАЛЬНЫЕ МИКРОСХЕМЫ........    20   0.58   5.800E-08"},
        {13, "    5.  ПЕРЕКЛЮЧАТЕЛИ КНОПОЧНЫЕ........     0   1.00   0.000E+00"},
        {20, "   " + std::string(62, '-')},
        {22, "          ТАБЛИЦА ОБЩИХ ПОКАЗАТЕЛЕЙ НАДЕЖНОСТИ ИЗДЕЛИЯ РЭА"},
        {23, "           ПРИ РАБОЧЕЙ ТЕМПЕРАТУРЕ Ts=50 И ПЕРЕГРЕВЕ Tp=20"},
        {25, "       " + std::string(52, '-')},
        {26, "        ЗН/ПОК    Lams (1/час)   To (час)        Pботкраб  "},
        {28, "         MIN      1.6384E-06       72807        0.986358955"},
        {30, "         MAX      1.3735E-05      610356        0.998362952"},
        {33, "       ЗАВИСИМОСТЬ ВЕРОЯТНОСТИ БЕЗОТКАЗНОЙ РАБОТЫ ОТ ВРЕМЕНИ"},
        {35, "     " + std::string(57, '-')},
        {36, "      ЗН/ЧАСЫ       0       250      500      750      1000"},
        {38, "        MIN     1.00000  0.99657  0.99316  0.98975  0.98636"},
        {39, "        MDL     1.00000  0.99910  0.99819  0.99729  0.99639"},
        {40, "        MAX     1.00000  0.99959  0.99918  0.99877  0.99836"},
        {41, "     " + std::string(57, '-')},
    };
    for (const auto& [number, text] : expected)
        EXPECT_EQ(lines[number - 1], text) << "line " << number;
}

TEST(ReportLines, ElementRowsPrintTheWholeNameAndFixedLoadRowsTheirLimit) {
    const WorkedExample example;
    const auto lines = ReportLines(example.Data());
    for (int r = 1; r <= ElementTypeCount; ++r) {
        const std::string& line = lines[8 + r - 1];
        // The row's fields in order, 64 characters in all; the name is the 32 after the first 7,
        // so the figures start at offset 39.
        EXPECT_EQ(line.size(), 3u + 2 + 2 + 32 + 6 + 7 + 2 + 10) << r;
        EXPECT_EQ(line.substr(7, 32), CatalogueRow(example.catalogue, r).name) << r;
    }
    // Row 11, fixed load and never counted: 0 elements at 1.00.
    EXPECT_EQ(lines[18].substr(39), "     0   1.00   0.000E+00");
}

TEST(ReportLines, EmptyPerformerLeavesTheLabelWithItsBlank) {
    WorkedExample example;
    example.performer = "";
    EXPECT_EQ(Cp866ToUtf8(ReportLines(example.Data())[2]), "           ИСПОЛНИТЕЛЬ: ");
}

TEST(ReportLines, SmallTemperaturesKeepTheirWidthOfTwo) {
    WorkedExample example;
    example.Ts = 40;
    example.Tp = 5;
    EXPECT_EQ(Cp866ToUtf8(ReportLines(example.Data())[22]),
              "           ПРИ РАБОЧЕЙ ТЕМПЕРАТУРЕ Ts=40 И ПЕРЕГРЕВЕ Tp= 5");
}

TEST(ReportLines, DateFieldsAreMinimumWidths) {
    WorkedExample example;
    // Day and month take at least two places each: 5 and 3 print as " 5- 3" in the worked example,
    // 20 and 12 need no blank.
    example.date = ReportDate{2026, 12, 20, 0};
    EXPECT_EQ(ReportLines(example.Data())[3], std::string(24, ' ') + "Sunday, 20-12-2026");
}

// The mean time has seven places after five blanks. 12345678 needs eight, so the digits stay whole
// and the probability starts one column later than in the worked example.
TEST(ReportLines, LongMeanTimesPushTheirLineToTheRight) {
    WorkedExample example;
    example.result.mtbf[2] = 12345678;  // printed in row 0
    const auto lines = ReportLines(example.Data());
    EXPECT_EQ(lines[27], "         MIN      1.6384E-06     12345678        0.986358955");
}

TEST(ReportLines, ZeroTotalRatePrintsEndlessMeanTimeInTheSameLayout) {
    WorkedExample example;
    const auto normal = ReportLines(example.Data());
    example.result.totalRate = {0, 0, 0};
    // An infinite time prints as a word of seven characters, as wide as the number's field, so the
    // probability keeps its column.
    example.result.mtbf.fill(std::numeric_limits<double>::infinity());
    example.result.probability = {1, 1, 1};
    const auto lines = ReportLines(example.Data());
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(Cp866ToUtf8(lines[27 + j]),
                  "         " +
                      std::string(j == 0   ? "MIN"
                                  : j == 1 ? "MDL"
                                           : "MAX") +
                      "      0.0000E+00     БЕСКОН.        1.000000000");
        EXPECT_EQ(lines[27 + j].size(), normal[27].size());
    }
}

// ---- In English --------------------------------------------------------------

// The report of the worked example, changed by `change`, in a language: the
// names and the title in it, the user's name in Latin letters.
std::vector<std::string> ReportIn(std::string_view language,
                                  const std::function<void(WorkedExample&)>& change) {
    // Declared first, so it is in force while the example and the title are made and the lines are
    // built, and it is destroyed last.
    const testing::LanguageScope scope(language);
    WorkedExample example;  // its catalogue's names in the language
    example.title = std::string(TitleLine());
    example.performer = "Ivanov I.I. gr. 123";
    change(example);
    return ReportLines(example.Data());
}

// The figures of a line with the column each starts in: numbers that stand
// after a blank, a "=" or the line's start (so not the "1" of "(1/h)").
std::vector<std::pair<long, std::string>> Figures(const std::string& line) {
    // Group 2 is the number, and its position is the column. "Tp=20" gives 20 and "1.6384E-06" is
    // one figure; of " 5- 3-2001" only 5 and 3 count, as no blank stands before "-2001".
    static const std::regex number(R"((^|[ =])([-+]?[0-9]+(\.[0-9]+)?(E[-+][0-9]+)?))");
    std::vector<std::pair<long, std::string>> figures;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), number);
         it != std::sregex_iterator(); ++it)
        figures.emplace_back(it->position(2), it->str(2));
    return figures;
}

TEST(ReportLines, EnglishHasTheRussianFiguresInTheSameColumns) {
    const std::pair<const char*, std::function<void(WorkedExample&)>> cases[] = {
        {"worked example", [](WorkedExample&) {}},
        {"small temperatures", [](WorkedExample& e) { e.Ts = 40, e.Tp = 5; }},
        {"long mean time", [](WorkedExample& e) { e.result.mtbf[2] = 12345678; }},
        {"no elements",
         [](WorkedExample& e) {
             for (int r = 1; r <= ElementTypeCount; ++r) {
                 BeginEntry(e.catalogue, r);
                 AddGroupCount(e.catalogue, r, 0);
             }
             // The result is stored apart from the catalogue, so it has to be computed again or
             // the old rates would be printed.
             e.result = ComputeReliability(e.catalogue, e.Ts, e.Tp, 1000);
         }},
    };
    for (const auto& [what, change] : cases) {
        const auto russian = ReportIn("", change);
        const auto english = ReportIn("en", change);
        ASSERT_EQ(english.size(), 41u) << what;
        ASSERT_EQ(russian.size(), 41u) << what;
        std::size_t figures = 0;
        for (std::size_t i = 0; i < 41; ++i) {
            const auto inRussian = Figures(russian[i]);
            EXPECT_EQ(Figures(english[i]), inRussian) << what << ", line " << i + 1 << "\n"
                                                      << english[i] << "\n"
                                                      << Cp866ToUtf8(russian[i]);
            // A line with figures is as long as the Russian: nothing after
            // them moved either (the endless mean time included).
            if (!inRussian.empty()) {
                EXPECT_EQ(english[i].size(), russian[i].size()) << what << ", line " << i + 1;
            }
            figures += inRussian.size();
            EXPECT_LE(english[i].size(), 80u) << what << ", line " << i + 1;
            // Without the cast, a byte from 0x80 up would be negative where char is signed and
            // pass the check.
            for (const char c : english[i])
                EXPECT_LT(static_cast<unsigned char>(c), 0x80) << what << ", line " << i + 1;
        }
        // Two empty lists are equal too, so the count shows that the pattern found something. The
        // worked example has 78 figures: 44 in the eleven element rows, 9 in the table of totals,
        // 20 in the table over time, 5 in the performer, date and temperature lines. With no
        // elements the three mean times are a word, which leaves 75.
        EXPECT_GE(figures, 75u) << what;  // the check looked at every figure
    }
}

}  // namespace
}  // namespace relcalc

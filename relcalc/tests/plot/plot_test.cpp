// The picture's figures are the program's own: its points are the time
// table's, its curves e^(-L t) by the program's exponential through To and
// the table's times, its shares the terms of the total failure rate; and its
// markup holds finite numbers and the program's words only, in the chosen
// language, whatever the unit (none at all, T far beyond To, negative
// groups). The browser and the command line's tests parse it as XML.
#include "plot/reliability_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "core/exp.h"
#include "tests/support/language.h"
#include "tests/support/random_unit.h"
#include "tests/support/worked_example.h"

namespace relcalc::plot {
namespace {

using testing::LanguageScope;
using testing::RandomUnit;
using testing::UniformUnit;
using testing::Unit;

Unit WorkedUnit() {
    const testing::WorkedExample example;
    Unit unit;
    unit.catalogue = example.catalogue;
    unit.Compute();
    return unit;
}

// The worked example, the extremes and a few hundred random units.
std::vector<Unit> Units() {
    std::vector<Unit> units = {WorkedUnit(), UniformUnit(0, 1000), UniformUnit(32767, 100000),
                               UniformUnit(1, 0.5), UniformUnit(-3, 3)};
    std::mt19937_64 random(24);
    for (int i = 0; i < 300; ++i)
        units.push_back(RandomUnit(random));
    return units;
}

bool Holds(const std::vector<Point>& points, double t) {
    return std::any_of(points.begin(), points.end(), [&](const Point& p) { return p.t == t; });
}

void ExpectCurve(const std::vector<Point>& points, double rate, double end, const char* what) {
    ASSERT_FALSE(points.empty()) << what;
    EXPECT_EQ(points.front().t, 0) << what;
    EXPECT_EQ(points.back().t, end) << what;
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].p, Exp(-rate * points[i].t)) << what << " " << points[i].t;
        if (i) {
            EXPECT_LT(points[i - 1].t, points[i].t) << what;
        }
    }
}

TEST(Picture, EveryPointIsTheProgramsOwnFigure) {
    for (const Unit& unit : Units()) {
        const RunFigures figures = unit.Figures();
        const ReliabilityResult& result = unit.result;
        const Picture picture = ComputePicture(figures);
        EXPECT_EQ(picture.T, unit.T);
        for (std::size_t r = 0; r < 3; ++r) {
            const Curve& curve = picture.curves[r];
            // Printed row r comes from estimate 2 - r, in the summary and in
            // the time table alike.
            EXPECT_EQ(curve.rate, result.totalRate[2 - r]);
            EXPECT_EQ(curve.mtbf, result.mtbf[2 - r]);
            for (std::size_t k = 0; k < 5; ++k) {
                EXPECT_EQ(curve.points[k].t, result.timePoints[k]);
                EXPECT_EQ(curve.points[k].p, result.probabilityTable[k][r]);
                EXPECT_TRUE(Holds(curve.table, result.timePoints[k])) << k;
            }
            ExpectCurve(curve.overview, curve.rate, picture.overviewEnd, "overview");
            ExpectCurve(curve.table, curve.rate, unit.T, "table");
            if (std::isfinite(curve.mtbf) && curve.mtbf > 0) {
                // Every To lies within the first panel, on its curve.
                EXPECT_LE(curve.mtbf, picture.overviewEnd);
                EXPECT_TRUE(Holds(curve.overview, curve.mtbf));
            }
        }
        const double total = result.totalRate[1];
        EXPECT_EQ(picture.failureFree, result.totalRate == (std::array<double, 3>{}));
        double sum = 0;
        std::size_t next = 0;
        for (int row = 1; row <= ElementTypeCount; ++row) {
            const double term = TypeTerm(unit.catalogue, row, result.zoneTemp, 1);
            if (term == 0 || total == 0) continue;
            ASSERT_LT(next, picture.shares.size());
            const Share& share = picture.shares[next++];
            EXPECT_EQ(share.row, row);
            EXPECT_EQ(share.term, term);
            EXPECT_EQ(share.share, term / total);
            sum += share.share;
        }
        EXPECT_EQ(next, picture.shares.size());
        if (!picture.shares.empty()) {
            EXPECT_NEAR(sum, 1, 1e-9);
        }
        if (picture.failureFree) {
            EXPECT_GE(picture.overviewEnd, unit.T);
        }
    }
}

// The terms the shares are made of add up to the total exactly as the
// computation adds them.
TEST(Picture, TheTermsAreWhatTheTotalIsMadeOf) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 200; ++i) {
        const Unit unit = RandomUnit(random);
        for (std::size_t e = 0; e < 3; ++e) {
            double total = 0;
            for (int row = 1; row <= ElementTypeCount; ++row)
                total = TypeTerm(unit.catalogue, row, unit.result.zoneTemp, e) + total;
            EXPECT_EQ(total, unit.result.totalRate[e]);
        }
    }
}

std::vector<std::string> Texts(const std::string& svg) {
    static const std::regex text("<text [^>]*>([^<]*)</text>");
    std::vector<std::string> texts;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator();
         ++it)
        texts.push_back((*it)[1]);
    return texts;
}

TEST(Picture, TheMarkupHoldsFiniteNumbersAndTheProgramsWordsOnly) {
    const LanguageScope scope("");
    static const std::regex tag("<(/?)([a-z?]+)");
    static const std::regex number("\"(-?[0-9]+(\\.[0-9]+)?)\"|\"([^\"]*)\"");
    for (const Unit& unit : Units()) {
        const std::string svg = ReliabilityPlot(unit.Figures());
        ASSERT_EQ(svg.rfind("<?xml", 0), 0u);
        ASSERT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag);
             it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[2];
            EXPECT_TRUE(name == "?xml" || name == "svg" || name == "title" || name == "desc" ||
                        name == "style" || name == "rect" || name == "line" || name == "polyline" ||
                        name == "circle" || name == "text")
                << name;
        }
        // No coordinate is "nan" or "inf", and the C library's locale never
        // gives a decimal comma.
        EXPECT_EQ(svg.find("nan"), std::string::npos);
        EXPECT_EQ(svg.find("inf"), std::string::npos);
        static const std::regex coordinate(" (x|y|x1|y1|x2|y2|cx|cy|r|width|height)=\"([^\"]*)\"");
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), coordinate);
             it != std::sregex_iterator(); ++it) {
            EXPECT_TRUE(std::regex_match((*it)[2].str(), std::regex("-?[0-9]+(\\.[0-9]+)?")))
                << (*it)[0];
        }
    }
    // Row 11's name has a straight quote, which is written as a reference.
    Unit connectors = UniformUnit(0, 1000);
    BeginEntry(connectors.catalogue, 11);
    AddGroupCount(connectors.catalogue, 11, 5);
    connectors.Compute();
    const std::vector<std::string> texts = Texts(ReliabilityPlot(connectors.Figures()));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "11. РАЗ&quot;ЕМЫ"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "100 %"), texts.end());
}

bool HasCyrillic(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == 0xD0 || byte == 0xD1;  // the lead bytes of U+0400-U+047F
    });
}

// The types' names come from the catalogue, which the program fills in the
// language it has chosen.
TEST(Picture, ItsWordsAreInTheChosenLanguage) {
    {
        const LanguageScope scope("");
        const Unit unit = WorkedUnit();
        const std::string svg = ReliabilityPlot(unit.Figures());
        EXPECT_NE(svg.find(">Вероятность безотказной работы P(t)</text>"), std::string::npos);
        EXPECT_NE(svg.find(">MIN  To = 72807 час</text>"), std::string::npos);
        EXPECT_NE(svg.find(">6. ТРАНЗИСТОРЫ</text>"), std::string::npos);
        EXPECT_NE(svg.find(">t, тыс. час</text>"), std::string::npos);
        EXPECT_NE(svg.find("<title id=\"title\">Надежность изделия: P(t) и доли типов "
                           "элементов</title>"),
                  std::string::npos);
        EXPECT_NE(svg.find("MIN: To = 72807 час, P(T) = 0.986358955; MDL: To = 276648 час, "
                           "P(T) = 0.996391824; MAX: To = 610356 час, P(T) = 0.998362952; "
                           "T = 1000 час."),
                  std::string::npos);
    }
    {
        const LanguageScope scope("en");
        const Unit unit = WorkedUnit();
        const std::string svg = ReliabilityPlot(unit.Figures());
        EXPECT_FALSE(HasCyrillic(svg));
        EXPECT_NE(svg.find(">Probability of failure-free operation P(t)</text>"),
                  std::string::npos);
        EXPECT_NE(svg.find(">MAX  To = 610356 h</text>"), std::string::npos);
        EXPECT_NE(svg.find(">6. TRANSISTORS</text>"), std::string::npos);
        EXPECT_NE(svg.find(">t, thousand h</text>"), std::string::npos);
    }
    {
        const LanguageScope scope(testing::kPseudoLanguage);
        if (!ChosenCatalogue()) GTEST_SKIP() << "built without the pseudo-language";
        const Unit unit = WorkedUnit();
        // Every text with a letter of a word in it went through the
        // catalogue: the headings, the axes' titles, the legend's unit.
        for (const std::string& text : Texts(ReliabilityPlot(unit.Figures()))) {
            const bool word = std::regex_search(text, std::regex("[a-z]{2}|\xD0|\xD1"));
            if (word) {
                EXPECT_NE(text.find('['), std::string::npos) << text;
            }
        }
    }
}

TEST(Picture, ExtremeUnitsStaySensible) {
    const LanguageScope scope("");
    // No elements: lines at 1 to T and beyond, a note instead of the shares.
    const Unit empty = UniformUnit(0, 1000);
    const Picture none = ComputePicture(empty.Figures());
    EXPECT_TRUE(none.failureFree);
    EXPECT_TRUE(none.shares.empty());
    EXPECT_EQ(none.tableLow, 0);
    const std::vector<std::string> texts = Texts(ReliabilityPlot(empty.Figures()));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Элементов нет: отказов нет, P(t) = 1."), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "MDL  To = БЕСКОН."), 1);

    // T far beyond every To: the second panel reaches down to 0.
    const Picture far = ComputePicture(UniformUnit(32767, 100000).Figures());
    EXPECT_EQ(far.tableLow, 0);
    EXPECT_LT(far.overviewEnd, 100000);

    // P hardly falls by T: the second panel keeps a span its labels can
    // tell, four decimals.
    const Unit slight = UniformUnit(1, 0.5);
    const Picture near = ComputePicture(slight.Figures());
    EXPECT_GT(near.tableLow, 0.99);
    EXPECT_LE(near.tableLow, 1 - 5e-4);
    static const std::regex tick("<text [^>]*class=\"tick\"[^>]*>([^<]*)</text>");
    const std::string svg = ReliabilityPlot(slight.Figures());
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tick); it != std::sregex_iterator();
         ++it)
        EXPECT_LE((*it)[1].length(), 6u) << (*it)[1];
}

}  // namespace
}  // namespace relcalc::plot

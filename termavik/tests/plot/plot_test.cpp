// The picture of the temperatures: its figures are the view's (and the
// record's for tc and tdop), its margin is tdop - tz, its parts stand where
// those figures put them on one scale, and every word comes from the
// translation, escaped; under the C locale and a Russian one.
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "core/resultlines.h"
#include "plot/temperatureplot.h"

namespace termavik {
namespace {

const bool kLocaleFromEnvironment = std::setlocale(LC_ALL, "") != nullptr;

// A number of the markup, which has "." whatever the locale.
double Number(const std::string& text) {
    double value = std::nan("");
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The character data of the picture's <text> elements of one class.
std::vector<std::string> Texts(const std::string& svg, const std::string& cls) {
    std::vector<std::string> out;
    const std::regex text("<text [^>]*class=\"" + cls + "\"[^>]*>([^<]*)</text>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator();
         ++it)
        out.push_back((*it)[1]);
    return out;
}

// An attribute of every element of a kind and class, as numbers.
std::vector<double> Attributes(const std::string& svg, const std::string& element,
                               const std::string& cls, const std::string& attribute) {
    std::vector<double> out;
    const std::regex tag("<" + element + " [^>]*class=\"" + cls + "\"[^>]*/>");
    const std::regex value(" " + attribute + "=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag); it != std::sregex_iterator();
         ++it) {
        const std::string found = (*it)[0];
        std::smatch m;
        if (std::regex_search(found, m, value)) out.push_back(Number(m[1]));
    }
    return out;
}

std::string Figure(const ThermalResults& results, int line) {
    const std::string text = FormResultLines(results)[static_cast<std::size_t>(line)].text;
    return text.substr(text.find(" = ") + 3);
}

SourceData Record(double tc, double tdop, int caseType = 0) {
    SourceData record = DefaultSourceData();
    record.m_tc = tc;
    record.m_tdop = tdop;
    record.m_caseType = caseType;
    return record;
}

TEST(TemperaturePlotTest, LocaleOfTheRunIsTheEnvironments) {
    ASSERT_TRUE(kLocaleFromEnvironment);
}

TEST(TemperaturePlotTest, ItsFiguresAreTheViewsAndTheRecords) {
    for (const SourceData& record : {DefaultSourceData(), Record(-273, 1000, 1), Record(500, -273),
                                     Record(12.345678, 12.345678), Record(37.5, 20)}) {
        const ThermalResults results = ComputeResults(record);
        const std::string svg = TemperaturePlot(record, results);
        // tdop first, then tz, tm1, tm2 as the view's lines 6 to 8 show them, then tc.
        const std::vector<std::string> expected = {
            "tдоп = " + FormatFixed6(record.m_tdop), "tз = " + Figure(results, 5),
            "tm1 = " + Figure(results, 6), "tm2 = " + Figure(results, 7),
            "tc = " + FormatFixed6(record.m_tc)};
        EXPECT_EQ(Texts(svg, "value"), expected);
        const double margin = record.m_tdop - results.tz;
        const std::string note = margin < 0 ? "Превышение: tз − tдоп = " : "Запас: tдоп − tз = ";
        EXPECT_EQ(Texts(svg, "note"),
                  std::vector<std::string>{note + FormatFixed6(std::fabs(margin)) + " °C"});
        EXPECT_EQ(Texts(svg, "heading"), std::vector<std::string>{"Температуры прибора"});
        EXPECT_EQ(Texts(svg, "axis-title"), std::vector<std::string>{"Температура, °C"});
        EXPECT_EQ(Texts(svg, "word"),
                  (std::vector<std::string>{"допустимая", "нагретая зона", "средняя 1", "средняя 2",
                                            "среда"}));
        EXPECT_FALSE(std::regex_search(svg, std::regex("[0-9],[0-9]"))) << "a decimal comma";
    }
}

// The scale puts each point, the line of tdop and the ticks where their
// values are, in one linear map; the margin's band spans the zone's point
// and the line of tdop exactly.
TEST(TemperaturePlotTest, PointsLineAndTicksStandWhereTheirValuesAre) {
    for (const SourceData& record : {DefaultSourceData(), Record(90, 20), Record(-40, 0)}) {
        const ThermalResults results = ComputeResults(record);
        const std::string svg = TemperaturePlot(record, results);
        const std::vector<double> ticksX = Attributes(svg, "line", "axis", "x1");
        std::vector<double> tickValues;
        for (const std::string& label : Texts(svg, "tick"))
            tickValues.push_back(Number(label));
        ASSERT_GE(tickValues.size(), 3u);
        // The scale the first two ticks give (coordinates have two places).
        const double perDegree = (ticksX[1] - ticksX[0]) / (tickValues[1] - tickValues[0]);
        const auto at = [&](double value) {
            return ticksX[0] + (value - tickValues[0]) * perDegree;
        };
        for (std::size_t k = 2; k < tickValues.size(); ++k)
            EXPECT_NEAR(ticksX[k], at(tickValues[k]), 0.05);
        std::vector<double> points;
        for (const char* cls : {"point zone", "point mean", "point environment"})
            for (double x : Attributes(svg, "circle", cls, "cx"))
                points.push_back(x);
        ASSERT_EQ(points.size(), 4u);
        const double values[] = {results.tz, results.tm1, results.tm2, record.m_tc};
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(points[k], at(values[k]), 0.05);
        const double limit = Attributes(svg, "line", "limit", "x1").at(0);
        EXPECT_NEAR(limit, at(record.m_tdop), 0.05);
        const bool within = record.m_tdop >= results.tz;
        const std::string band = within ? "margin" : "excess";
        const double bandX = Attributes(svg, "rect", band, "x").at(0);
        const double bandWidth = Attributes(svg, "rect", band, "width").at(0);
        EXPECT_NEAR(bandX, std::min(points[0], limit), 0.05);
        EXPECT_NEAR(bandX + bandWidth, std::max(points[0], limit), 0.05);
        EXPECT_TRUE(Attributes(svg, "rect", within ? "excess" : "margin", "x").empty());
    }
}

TEST(TemperaturePlotTest, EveryWordComesFromTheTranslation) {
    std::map<std::string, std::string> asked;
    const PlotTranslation translate = [&](std::string_view context, std::string_view source) {
        EXPECT_EQ(context, kPlotContext);
        asked[std::string(source)] = "W" + std::to_string(asked.size());
        return asked[std::string(source)];
    };
    const std::string svg =
        TemperaturePlot(DefaultSourceData(), ComputeResults(DefaultSourceData()), translate);
    EXPECT_EQ(asked.size(), PlotWords().size());
    for (const PlotWord& word : PlotWords()) {
        EXPECT_EQ(asked.count(word.source), 1u) << word.source;
        EXPECT_EQ(svg.find(word.source), std::string::npos) << word.source;
    }
    // No Cyrillic letter (their UTF-8 starts with 0xD0 or 0xD1) is left.
    EXPECT_EQ(svg.find_first_of("\xD0\xD1"), std::string::npos);
}

// A catalogue is the program's own, but even a word with markup in it stays
// character data.
TEST(TemperaturePlotTest, MarkupInAWordStaysText) {
    const PlotTranslation hostile = [](std::string_view, std::string_view) {
        return std::string("</text><script>alert(1)</script>&\"'");
    };
    const std::string svg =
        TemperaturePlot(DefaultSourceData(), ComputeResults(DefaultSourceData()), hostile);
    EXPECT_EQ(svg.find("<script"), std::string::npos);
    EXPECT_NE(svg.find("&lt;/text&gt;&lt;script&gt;alert(1)&lt;/script&gt;&amp;&quot;&apos;"),
              std::string::npos);
}

}  // namespace
}  // namespace termavik

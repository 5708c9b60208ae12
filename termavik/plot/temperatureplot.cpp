#include "plot/temperatureplot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/resultlines.h"
#include "suite/svg.h"
#include "suite/translatable.h"

namespace termavik {
namespace {

enum Word : std::size_t {
    kTitle,
    kAxis,
    kZoneSymbol,
    kMean1Symbol,
    kMean2Symbol,
    kEnvironmentSymbol,
    kPermittedSymbol,
    kZone,
    kMean1,
    kMean2,
    kEnvironment,
    kPermitted,
    kMargin,
    kExcess,
    kWordCount,
};

constexpr PlotWord kWords[kWordCount] = {
    //: The picture's heading.
    {kPlotContext, QT_TRANSLATE_NOOP("Plot", "Температуры прибора")},
    //: The title of the temperature scale, with its unit.
    {kPlotContext, QT_TRANSLATE_NOOP("Plot", "Температура, °C")},
    //: The zone's temperature, as the result lines write its symbol.
    {kPlotContext, QT_TRANSLATE_NOOP("Plot", "tз")},
    //: A mean temperature, as the result lines write its symbol.
    {kPlotContext, QT_TRANSLATE_NOOP("Plot", "tm1")},
    //: A mean temperature, as the result lines write its symbol.
    {kPlotContext, QT_TRANSLATE_NOOP("Plot", "tm2")},
    //: The ambient temperature, as the dialog writes its symbol.
    {kPlotContext, QT_TRANSLATE_NOOP("Plot", "tc")},
    //: The permitted temperature, as the dialog writes its symbol.
    {kPlotContext, QT_TRANSLATE_NOOP("Plot", "tдоп")},
    //: Under tz: what it is the temperature of. About 20 characters.
    {kPlotContext, QT_TRANSLATE_NOOP("Plot", "нагретая зона")},
    //: Under tm1: the first mean temperature. About 20 characters.
    {kPlotContext, QT_TRANSLATE_NOOP("Plot", "средняя 1")},
    //: Under tm2: the second mean temperature. About 20 characters.
    {kPlotContext, QT_TRANSLATE_NOOP("Plot", "средняя 2")},
    //: Under tc: the surroundings of the unit. About 20 characters.
    {kPlotContext, QT_TRANSLATE_NOOP("Plot", "среда")},
    //: Beside tdop: the temperature the zone may reach.
    {kPlotContext, QT_TRANSLATE_NOOP("Plot", "допустимая")},
    //: Before "tdop − tz = …": how far the zone stays below tdop.
    {kPlotContext, QT_TRANSLATE_NOOP("Plot", "Запас")},
    //: Before "tz − tdop = …": how far the zone goes above tdop.
    {kPlotContext, QT_TRANSLATE_NOOP("Plot", "Превышение")},
};

// The picture's frame, in its own units (the page scales it to its width):
// the words and figures in a column on the left, the scale on the right, one
// row for the permitted temperature and one for each of the four.
constexpr int kWidth = 400;
constexpr int kHeight = 266;
constexpr double kLeft = 160, kRight = 382;  // the scale's ends
constexpr double kFirstRow = 70, kRowHeight = 32;
constexpr double kTop = kFirstRow - kRowHeight / 2;
constexpr double kBottom = kFirstRow + 4.5 * kRowHeight;

constexpr std::string_view kStyle =
    ".paper{fill:#fff}"
    ".heading{font-size:16px;font-weight:bold}"
    ".note,.value,.axis-title{font-size:13px}"
    ".word,.tick{font-size:12px}"
    ".word{fill:#404040}"
    ".axis{stroke:#000;stroke-width:1}"
    ".grid{stroke:#d8d8d8;stroke-width:1}"
    ".stem{stroke:#808080;stroke-width:1}"
    ".point{stroke:#000;stroke-width:1}"
    ".zone{fill:#c62828}.mean{fill:#ef6c00}.environment{fill:#1565c0}"
    ".limit{stroke:#000;stroke-width:1.5;stroke-dasharray:5 3}"
    ".limit-mark{fill:#000}"
    ".margin{fill:#2e7d32;fill-opacity:0.3}"
    ".excess{fill:#c62828;fill-opacity:0.3}";

struct Row {
    Word symbol, word;
    double value;
    const char* cls;
};

const char* const kDegrees = " °C";

}  // namespace

std::span<const PlotWord> PlotWords() {
    return kWords;
}

std::string TemperaturePlot(const SourceData& record, const ThermalResults& results,
                            const PlotTranslation& translate) {
    std::array<std::string, kWordCount> words;
    for (std::size_t k = 0; k < kWordCount; ++k)
        words[k] = translate ? translate(kWords[k].context, kWords[k].source) : kWords[k].source;
    const auto& w = words;

    const std::array<Row, 4> rows = {{
        {kZoneSymbol, kZone, results.tz, "point zone"},
        {kMean1Symbol, kMean1, results.tm1, "point mean"},
        {kMean2Symbol, kMean2, results.tm2, "point mean"},
        {kEnvironmentSymbol, kEnvironment, record.m_tc, "point environment"},
    }};
    const double permitted = record.m_tdop;
    const double margin = permitted - results.tz;

    // One scale for all five temperatures, a little wider than they reach;
    // ten degrees either side when they are all the same.
    double low = permitted, high = permitted;
    for (const Row& row : rows) {
        low = std::min(low, row.value);
        high = std::max(high, row.value);
    }
    if (!std::isfinite(low) || !std::isfinite(high)) low = high = 0;
    if (high > low) {
        const double pad = (high - low) * 0.08;
        low -= pad;
        high += pad;
    } else {
        low -= 10;
        high += 10;
    }
    const suite::svg::Scale x{low, high, kLeft, kRight};
    const suite::svg::Ticks ticks = suite::svg::NiceTicks(low, high, 5);

    const auto figure = [](double value) { return FormatFixed6(value) + kDegrees; };
    const bool within = !(margin < 0);
    const std::string marginText = w[within ? kMargin : kExcess] + ": " +
                                   (within ? w[kPermittedSymbol] + " − " + w[kZoneSymbol]
                                           : w[kZoneSymbol] + " − " + w[kPermittedSymbol]) +
                                   " = " + figure(std::fabs(margin));

    std::string description = w[kTitle] + ".";
    for (const Row& row : rows)
        description += " " + w[row.symbol] + " (" + w[row.word] + ") = " + figure(row.value) + ";";
    description += " " + w[kPermittedSymbol] + " (" + w[kPermitted] + ") = " + figure(permitted) +
                   "; " + marginText + ".";

    suite::svg::Document doc(kWidth, kHeight, w[kTitle], description);
    doc.Style(kStyle);
    doc.Rect(0, 0, kWidth, kHeight, "paper");
    doc.Text(12, 22, w[kTitle], "heading");
    doc.Text(12, 41, marginText, "note");

    // The scale: grid, ticks and their figures, the axis and its title.
    for (double v : ticks.values) {
        const double px = x(v);
        doc.Line(px, kTop, px, kBottom, "grid");
        doc.Line(px, kBottom, px, kBottom + 4, "axis");
        doc.Text(px, kBottom + 16, suite::svg::TickLabel(v, ticks.step), "tick", "middle");
    }
    doc.Line(kLeft, kBottom, kRight, kBottom, "axis");
    doc.Text((kLeft + kRight) / 2, kBottom + 36, w[kAxis], "axis-title", "middle");

    const auto label = [&](double y, Word symbol, Word word, double value) {
        doc.Text(kLeft - 10, y - 1, w[symbol] + " = " + FormatFixed6(value), "value", "end");
        doc.Text(kLeft - 10, y + 13, w[word], "word", "end");
    };
    // The permitted temperature: a mark on its row, and a line from there
    // across the others down to the scale.
    const double permittedX = x(permitted);
    label(kFirstRow, kPermittedSymbol, kPermitted, permitted);
    doc.Line(permittedX, kFirstRow, permittedX, kBottom, "limit");
    doc.Rect(permittedX - 5, kFirstRow - 5, 10, 10, "limit-mark");

    // The zone's margin to it (or its excess over it), on the zone's row.
    const double zoneRow = kFirstRow + kRowHeight;
    const double zoneX = x(results.tz);
    doc.Rect(std::min(zoneX, permittedX), zoneRow - 11, std::fabs(permittedX - zoneX), 22,
             within ? "margin" : "excess");

    for (std::size_t k = 0; k < rows.size(); ++k) {
        const double y = zoneRow + kRowHeight * static_cast<double>(k);
        const double px = x(rows[k].value);
        doc.Line(kLeft, y, px, y, "stem");
        doc.Circle(px, y, 5, rows[k].cls);
        label(y, rows[k].symbol, rows[k].word, rows[k].value);
    }
    return doc.Finish();
}

}  // namespace termavik

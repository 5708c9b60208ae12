/*
 * Draws in two steps: LayOut measures the wrapped texts, stacks the blocks from top to bottom and
 * fixes the scales, and Picture then draws at those positions. The layout has to come first
 * because the picture's height depends on how many lines the words take in the chosen language.
 * Text widths are estimates, so the wrapping needs no font. LegendTexts feeds both the visible
 * legend and the spoken description, which keeps their figures the same. SVG paints later elements
 * over earlier ones, so the order of the drawing calls matters.
 */
#include "plot/picture.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace vibrosel::plot {
namespace {

using suite::svg::Document;
using suite::svg::Scale;
using suite::svg::Ticks;

// The picture is 400 units wide: at a phone's width of about 360 CSS pixels
// its 14-unit texts are still 12.6 pixels high.
constexpr int kWidth = 400;
constexpr double kLeft = 50, kRight = kWidth - 22;
constexpr double kPanelHeight = 150;
// These must equal the font sizes in kStyle: wrapping, baselines and block heights are computed
// from them, while the viewer draws with the style's sizes.
constexpr double kTitleSize = 16, kTextSize = 14;
constexpr double kLineGap = 5;
// The samples in the legend end at x = 36, which leaves 8 units before the text.
constexpr double kLegendText = 44;  // where a legend entry's text begins

// The class names must match those Picture passes. Without fill:none, SVG would fill the area
// enclosed by a curve in black.
constexpr std::string_view kStyle =
    "rect.background{fill:#fff}"
    "text{fill:#000}"
    "text.plot-title{font-size:16px;font-weight:bold}"
    "text.heading{font-size:14px;font-weight:bold}"
    "text.tick,text.title,text.legend,text.mark{font-size:14px}"
    "text.mark{fill:#8c1c1c}"
    "line.grid{stroke:#d4d4d4;stroke-width:1}"
    "line.axis{stroke:#000;stroke-width:1}"
    "line.unity{stroke:#2e6b22;stroke-width:1.5;stroke-dasharray:6 3}"
    "line.natural{stroke:#b03030;stroke-width:1.5;stroke-dasharray:5 3}"
    "line.working{stroke:#000;stroke-width:1;stroke-dasharray:2 2}"
    "polyline.curve{fill:none;stroke:#1f4e9c;stroke-width:2}"
    "rect.isolation{fill:#d6edcf}"
    "circle.point{fill:#000}";

// The stored integer counts ten-thousandths: 114415 becomes 11.4415.
double Value(Fixed4 x) {
    return static_cast<double>(x.scaled) / 10000.0;
}

// About how wide a text is in Liberation Sans: its characters (not its
// bytes) at about half an em each, which holds for Latin and
// Cyrillic letters alike.
double TextWidth(std::string_view text, double size) {
    double characters = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "Гц" is four bytes but two
    // characters, so 14 units at size 14.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return characters * 0.5 * size;
}

// The text in lines of at most `width`, broken at blanks; a word longer than
// a line keeps a line of its own.
std::vector<std::string> Wrapped(const std::string& text, double width, double size) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find(' ', pos);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(pos, end - pos);
        const std::string joined = line.empty() ? word : line + " " + word;
        // The check for an empty line lets an overlong word in; otherwise an empty line would be
        // pushed before it.
        if (!line.empty() && TextWidth(joined, size) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = joined;
        }
        pos = end + 1;
    }
    // An empty text still gives one empty line, so the result is never empty and back() below is
    // valid.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    // A unit alone on the last line ("%") goes down with the figure before it.
    if (lines.size() > 1 && TextWidth(lines.back(), size) < 2 * size) {
        std::string& previous = lines[lines.size() - 2];
        const std::size_t blank = previous.rfind(' ');
        // A previous line of a single word stays put, as moving it would leave an empty line.
        if (blank != std::string::npos) {
            lines.back() = previous.substr(blank + 1) + " " + lines.back();
            previous.erase(blank);
        }
    }
    return lines;
}

// Ticks over [low, high] whose first and last lie on or beyond the ends.
struct Range {
    double low, high;
    Ticks ticks;
};

// NiceTicks is used for its step alone; the ends are then moved outwards to multiples of it. With
// a step of 50, -123.61 to 100 becomes -150 to 100.
Range OnTicks(double low, double high) {
    const double step = suite::svg::NiceTicks(low, high, 4).step;
    // The 1e-9 absorbs rounding: a quotient of 2.0000000001 stays at 2 instead of adding a whole
    // empty step.
    Range range{std::floor(low / step + 1e-9) * step, std::ceil(high / step - 1e-9) * step, {}};
    range.ticks.step = step;
    // Repeated addition drifts, so the limit has a small tolerance to keep the last tick, and a
    // sum that is almost zero is stored as exactly 0.
    for (double v = range.low; v <= range.high + step * 1e-9; v += step)
        range.ticks.values.push_back(std::fabs(v) < step * 1e-9 ? 0.0 : v);
    return range;
}

std::string Joined(const std::vector<std::string>& parts, std::string_view glue) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty()) out += glue;
        out += part;
    }
    return out;
}

// The entries come in a fixed order, isolation first but only if there is a range. Picture picks
// the sample beside each entry by this order.
std::vector<std::string> LegendTexts(const Curve& curve, const Words& words) {
    const auto word = [&](Word w) { return words[static_cast<std::size_t>(w)]; };
    std::vector<std::string> ranges;
    // A range that ends at the last point's frequency is worded as open-ended. A curve with
    // isolation ranges must therefore have at least one point.
    for (const auto& [from, to] : curve.isolation) {
        if (to == curve.points.back().f)
            ranges.push_back(Filled(word(Word::kIsolationFrom), {Figure(from)}));
        else
            ranges.push_back(Filled(word(Word::kIsolationBetween), {Figure(from), Figure(to)}));
    }
    std::vector<std::string> texts;
    if (!ranges.empty()) texts.push_back(Filled(word(Word::kIsolation), {Joined(ranges, ", ")}));
    texts.push_back(Filled(word(Word::kNatural), {Figure(curve.f0)}));
    texts.push_back(Filled(word(Word::kWorking), {Figure(curve.working.f), Figure(curve.working.n),
                                                  Figure(curve.working.e)}));
    return texts;
}

// The member pointer chooses n or Э, so both panels share this code; `y` must be the scale of the
// same quantity.
std::vector<std::pair<double, double>> Polyline(const Curve& curve, const Scale& y,
                                                Fixed4 Point::*value, const Scale& x) {
    std::vector<std::pair<double, double>> points;
    for (const Point& p : curve.points)
        points.emplace_back(x(Value(p.f)), y(Value(p.*value)));
    return points;
}

// SVG places text by its baseline, hence the added size: a title with its top at 8 has baselines
// at 24 and 45.
void Lines(Document& doc, const std::vector<std::string>& lines, double x, double top, double size,
           std::string_view cls) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        doc.Text(x, top + size + static_cast<double>(i) * (size + kLineGap), lines[i], cls);
}

// Counts a gap after the last line too, matching the line step in Lines: two title lines take 42
// units.
double Height(const std::vector<std::string>& lines, double size) {
    return static_cast<double>(lines.size()) * (size + kLineGap);
}

}  // namespace

std::string Figure(Fixed4 value) {
    return FormatFixed4(value, ".");
}

Layout LayOut(const Curve& curve, const Words& words) {
    const auto word = [&](Word w) { return words[static_cast<std::size_t>(w)]; };
    Layout layout;
    layout.width = kWidth;
    const double textWidth = kWidth - 16;
    // The Russian title has 50 characters, estimated at 400 units against the 384 available, so it
    // takes two lines.
    layout.title = Wrapped(word(Word::kTitle), textWidth, kTitleSize);
    layout.nHeading = Wrapped(word(Word::kTransmissibility), textWidth, kTextSize);
    layout.eHeading = Wrapped(word(Word::kEfficiency), textWidth, kTextSize);
    for (const std::string& text : LegendTexts(curve, words))
        layout.legend.push_back(Wrapped(text, kWidth - kLegendText - 8, kTextSize));

    // Starting from 1 and 0 keeps the unity line inside both panels, even if no point reaches it.
    double maxN = 1, minE = 0;
    for (const Point& p : curve.points) {
        maxN = std::max(maxN, Value(p.n));
        minE = std::min(minE, Value(p.e));
    }
    const Range n = OnTicks(0, maxN * 1.05);
    const Range e = OnTicks(minE, 100);
    // The frequency axis is not widened to its ticks: its scale runs exactly from curve.low to
    // curve.high.
    layout.fTicks = suite::svg::NiceTicks(Value(curve.low), Value(curve.high), 5);
    layout.nTicks = n.ticks;
    layout.eTicks = e.ticks;

    // `y` is the running top edge; a block's top is recorded before `y` moves past it.
    double y = 8;
    layout.titleTop = y;
    y += Height(layout.title, kTitleSize) + 6;
    layout.nHeadingTop = y;
    y += Height(layout.nHeading, kTextSize);
    // A strip above the upper panel for the marks "f0" and "f", clear of the
    // curve's peak.
    layout.markBaseline = y + kTextSize;
    y += kTextSize + 6;
    const double nTop = y, nBottom = y + kPanelHeight;
    y = nBottom + 28;
    layout.eHeadingTop = y;
    y += Height(layout.eHeading, kTextSize) + 8;
    const double eTop = y, eBottom = y + kPanelHeight;
    // Only the lower panel gets a frequency title, so more room is left here than under the upper
    // one.
    y = eBottom + 48;
    layout.legendTop = y;
    // Picture advances through the legend by the same amounts; change both together or the height
    // no longer fits.
    for (const auto& entry : layout.legend)
        y += Height(entry, kTextSize) + 4;
    layout.height = static_cast<int>(std::ceil(y + 6));

    layout.f = Scale{Value(curve.low), Value(curve.high), kLeft, kRight};
    // The vertical scales run from bottom to top because SVG's y grows downwards. Picture relies
    // on this when it takes `to` as a panel's top.
    layout.n = Scale{n.low, n.high, nBottom, nTop};
    layout.e = Scale{e.low, e.high, eBottom, eTop};
    return layout;
}

std::string Picture(const Curve& curve, const Words& words) {
    const auto word = [&](Word w) { return words[static_cast<std::size_t>(w)]; };
    const Layout layout = LayOut(curve, words);
    // For screen readers: what the picture shows, then the legend's figures.
    Document doc(layout.width, layout.height, Joined(layout.title, " "),
                 word(Word::kDescription) + " " + Joined(LegendTexts(curve, words), "; ") + ".");
    doc.Style(kStyle);
    doc.Rect(0, 0, layout.width, layout.height, "background");
    Lines(doc, layout.title, 8, layout.titleTop, kTitleSize, "plot-title");
    Lines(doc, layout.nHeading, 8, layout.nHeadingTop, kTextSize, "heading");
    Lines(doc, layout.eHeading, 8, layout.eHeadingTop, kTextSize, "heading");

    const Scale& x = layout.f;
    const double xf0 = x(Value(curve.f0)), xf = x(Value(curve.working.f));
    // Holds references into `layout`, which must outlive the panels.
    struct Panel {
        const Scale& y;
        const Ticks& ticks;
        Fixed4 Point::*value;
        double unity;  // n = 1, Э = 0: where the isolation begins to work
        const char* curveClass;
        std::string xTitle;
    };
    const Panel panels[] = {
        {layout.n, layout.nTicks, &Point::n, 1, "curve transmissibility", ""},
        {layout.e, layout.eTicks, &Point::e, 0, "curve efficiency", word(Word::kFrequency)},
    };
    for (const Panel& panel : panels) {
        const double top = panel.y.to, bottom = panel.y.from;
        for (const auto& [from, to] : curve.isolation) {
            const double left = x(Value(from)), right = x(Value(to));
            // A range narrower than one unit is still drawn one unit wide, so it stays visible.
            // The shading goes first, beneath the grid and the curve.
            doc.Rect(left, top, std::max(right - left, 1.0), bottom - top, "isolation");
        }
        suite::svg::Axes{x, panel.y, layout.fTicks, panel.ticks, panel.xTitle, ""}.Draw(doc);
        doc.Line(kLeft, panel.y(panel.unity), kRight, panel.y(panel.unity), "unity");
        // The marks reach up into the strip of their names above the upper panel.
        const double reach = &panel == &panels[0] ? layout.markBaseline - kTextSize : top;
        doc.Line(xf0, reach, xf0, bottom, "natural");
        doc.Line(xf, reach, xf, bottom, "working");
        doc.Polyline(Polyline(curve, panel.y, panel.value, x), panel.curveClass);
        doc.Circle(xf, panel.y(Value(curve.working.*panel.value)), 4, "point");
    }
    // The two names on either side of their lines, so that they never meet.
    const bool naturalFirst = curve.f0.scaled <= curve.working.f.scaled;
    // With f0 = 11.4415 and f = 30, "f0" ends 3 units left of its line and "f" starts 3 units
    // right of its own. Equal frequencies count as natural first, so the names still take opposite
    // sides.
    doc.Text(xf0 + (naturalFirst ? -3 : 3), layout.markBaseline, "f0", "mark",
             naturalFirst ? "end" : "start");
    doc.Text(xf + (naturalFirst ? 3 : -3), layout.markBaseline, "f", "mark",
             naturalFirst ? "start" : "end");

    // The legend: a sample of each mark, then its words and figures.
    double y = layout.legendTop;
    // Without isolation ranges the legend starts at the natural frequency, so the index is shifted
    // by one to skip the shaded sample.
    const std::size_t first = curve.isolation.empty() ? 1 : 0;
    for (std::size_t i = 0; i < layout.legend.size(); ++i) {
        // Centres the sample on the entry's first line, 9 units below its top, however many lines
        // follow.
        const double middle = y + kTextSize / 2 + 2;
        switch (i + first) {
            case 0:
                doc.Rect(12, middle - 6, 24, 12, "isolation");
                break;
            case 1:
                doc.Line(12, middle, 36, middle, "natural");
                break;
            default:
                doc.Circle(24, middle, 4, "point");
        }
        Lines(doc, layout.legend[i], kLegendText, y, kTextSize, "legend");
        y += Height(layout.legend[i], kTextSize) + 4;
    }
    return doc.Finish();
}

}  // namespace vibrosel::plot

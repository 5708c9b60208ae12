#include "plot/reliability_plot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

#include "core/catalogue.h"
#include "core/cp866.h"
#include "core/exp.h"
#include "core/fields.h"
#include "core/texts.h"
#include "suite/svg.h"

namespace relcalc::plot {
namespace {

namespace svg = suite::svg;

// The steps in which a curve is drawn over each panel; the points a panel
// marks (To, T, the table's five) are vertices of it besides.
constexpr int kOverviewSteps = 120;
constexpr int kTableSteps = 60;

// The first panel reaches three times the middle one of the three mean
// times between failures, and a quarter beyond the longest, so that every
// To is marked and every curve has fallen well below 1/e but the longest.
constexpr double kOverviewMtbfs = 3;
constexpr double kBeyondLongest = 1.25;

// The second panel spans at least this much of P: a narrower range would
// need ticks with more decimals than their labels have room for. A unit
// whose P hardly falls by T shows as lines along the top.
constexpr double kLeastTableSpan = 5e-4;

// P(t) exactly as ComputeReliability forms it: e^x with x = (-L) * t.
double P(double rate, double t) {
    return Exp(-rate * t);
}

// The least multiple of a tick step of about a fifth of `value` at or above
// it: where an axis from 0 ends.
double NiceEnd(double value) {
    const double step = svg::NiceTicks(0, value, 5).step;
    return std::ceil(value / step - 1e-9) * step;
}

std::vector<Point> Sampled(double rate, double end, int steps, std::vector<double> times) {
    for (int i = 0; i <= steps; ++i)
        times.push_back(i == steps ? end : end * i / steps);
    times.erase(
        std::remove_if(times.begin(), times.end(), [&](double t) { return !(t >= 0 && t <= end); }),
        times.end());
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    std::vector<Point> points;
    points.reserve(times.size());
    for (const double t : times)
        points.push_back({t, P(rate, t)});
    return points;
}

double OverviewEnd(const ReliabilityResult& result, double T) {
    std::vector<double> finite;
    for (const double mtbf : result.mtbf)
        if (std::isfinite(mtbf) && mtbf > 0) finite.push_back(mtbf);
    if (finite.empty()) return NiceEnd(std::max(T, 1.0));
    std::sort(finite.begin(), finite.end());
    const double middle = finite[finite.size() / 2];
    return NiceEnd(std::max(kOverviewMtbfs * middle, kBeyondLongest * finite.back()));
}

// The ticks of [low, high] at multiples of `step`, both ends included
// (they are multiples of it).
svg::Ticks SteppedTicks(double low, double high, double step) {
    svg::Ticks ticks;
    ticks.step = step;
    const double last = std::round(high / step);
    for (double i = std::round(low / step); i <= last; ++i)
        ticks.values.push_back(i == 0 ? 0.0 : i * step);
    return ticks;
}

// The ticks of a range widened to the nearest multiples of their step.
svg::Ticks WidenedTicks(double& low, double& high, int wanted) {
    const double step = svg::NiceTicks(low, high, wanted).step;
    low = std::floor(low / step + 1e-9) * step;
    high = std::ceil(high / step - 1e-9) * step;
    return SteppedTicks(low, high, step);
}

double TableLow(const Picture& picture) {
    if (picture.failureFree) return 0;
    double low = 1;
    for (const Curve& curve : picture.curves)
        for (const Point& point : curve.table)
            low = std::min(low, point.p);
    low = std::min(std::max(low, 0.0), 1 - kLeastTableSpan);
    double high = 1;
    WidenedTicks(low, high, 4);
    return std::max(low, 0.0);
}

}  // namespace

Picture ComputePicture(const RunFigures& figures) {
    const ReliabilityResult& result = figures.result;
    Picture picture;
    picture.T = figures.T;
    picture.failureFree = std::all_of(result.totalRate.begin(), result.totalRate.end(),
                                      [](double rate) { return rate == 0; });
    picture.overviewEnd = OverviewEnd(result, figures.T);
    for (std::size_t r = 0; r < 3; ++r) {
        Curve& curve = picture.curves[r];
        curve.rate = result.totalRate[2 - r];
        curve.mtbf = result.mtbf[2 - r];
        for (std::size_t k = 0; k < 5; ++k)
            curve.points[k] = {result.timePoints[k], result.probabilityTable[k][r]};
        curve.overview =
            Sampled(curve.rate, picture.overviewEnd, kOverviewSteps, {curve.mtbf, figures.T});
        std::vector<double> table(result.timePoints.begin(), result.timePoints.end());
        curve.table = Sampled(curve.rate, figures.T, kTableSteps, std::move(table));
    }
    picture.tableLow = TableLow(picture);
    const double total = result.totalRate[1];
    for (int row = 1; row <= ElementTypeCount && total != 0; ++row) {
        const double term = TypeTerm(figures.catalogue, row, result.zoneTemp, 1);
        if (term != 0) picture.shares.push_back({row, term, term / total});
    }
    return picture;
}

namespace {

// The picture's layout, in its own units (CSS pixels at its natural size;
// the page scales it to its column by the viewBox). Its font is Liberation
// Mono, relcalc's face, whose every character is 0.6 em wide: the width of
// a text is known from its length, and the pages have all of CP866 in it.
constexpr int kWidth = 440;
constexpr double kMargin = 16;
constexpr double kLeft = 64;  // the plotting areas, with room for the P ticks
constexpr double kRight = 416;
constexpr double kHeadingSize = 14;
constexpr double kTextSize = 13;
constexpr double kCharWidth = 0.6;  // ems
constexpr double kLine = 18;
constexpr double kOverviewHeight = 200;
constexpr double kTableHeight = 150;
constexpr double kAxisBelow = 46;  // tick labels and the axis' title
constexpr double kAboveArea = 30;  // the "P(t)" over the vertical axis
constexpr double kShareRow = 36;

// Every rule within the picture ("svg ..."): the page puts the picture into
// its own document, where a rule of a bare class would reach its elements.
constexpr std::string_view kStyle =
    "svg text{font-family:Liberation Mono,monospace;fill:#1a1a1a}"
    "svg .back{fill:#fff}"
    "svg .heading{font-size:14px;font-weight:bold}"
    "svg .tick{font-size:12px}"
    "svg .title,svg .legend,svg .label,svg .note{font-size:13px}"
    // A label over grid lines or a curve keeps a white edge about it.
    "svg .label{paint-order:stroke;stroke:#fff;stroke-width:3px;stroke-linejoin:round}"
    "svg .axis{stroke:#333}svg .grid{stroke:#ddd}svg .mark{stroke:#555;stroke-dasharray:4 3}"
    "svg .curve{fill:none;stroke-width:2}svg .drop{stroke-width:1;stroke-dasharray:2 2}"
    "svg .ring{fill:#fff;stroke-width:2}svg .point{stroke:#fff;stroke-width:1}"
    "svg .c0{stroke:#c62828}svg .c1{stroke:#1565c0}svg .c2{stroke:#2e7d32}"
    "svg .f0{fill:#c62828}svg .f1{fill:#1565c0}svg .f2{fill:#2e7d32}"
    "svg .d0{stroke-dasharray:8 3}svg .d2{stroke-dasharray:2 3}"
    "svg .bar{fill:#1565c0}svg .label.inside{fill:#fff;stroke:none}";

std::string Utf8(std::string_view cp866) {
    return Cp866ToUtf8(cp866);
}

std::string Text(TextId id) {
    return Utf8(Tr(id));
}

std::string RowClass(const char* kind, std::size_t r) {
    return std::string(kind) + std::to_string(r);
}

// A heading broken at its blanks into lines of at most the picture's width
// (a word longer than that keeps its own line).
std::vector<std::string> Wrapped(std::string_view cp866) {
    const auto columns =
        static_cast<std::size_t>((kWidth - 2 * kMargin) / (kHeadingSize * kCharWidth));
    std::vector<std::string> lines;
    std::string line;
    while (!cp866.empty()) {
        const std::size_t blank = cp866.find(' ');
        const std::string_view word = cp866.substr(0, blank);
        cp866.remove_prefix(blank == std::string_view::npos ? cp866.size() : blank + 1);
        if (word.empty()) continue;
        if (!line.empty() && line.size() + 1 + word.size() > columns) {
            lines.push_back(Utf8(line));
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
    }
    if (!line.empty() || lines.empty()) lines.push_back(Utf8(line));
    return lines;
}

double TextWidth(std::string_view utf8, double size) {
    std::size_t characters = 0;
    for (const char c : utf8)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return static_cast<double>(characters) * size * kCharWidth;
}

// P kept within a panel's range, so that a curve above 1 (negative group
// counts) or below the range runs along the edge instead of out of it.
double Within(double p, double low, double high) {
    if (!(p >= low)) return low;
    return std::min(p, high);
}

// The unit of a time axis: hours, or thousands or millions of them, so that
// its labels keep to a few digits.
struct TimeUnit {
    double hours;
    TextId title;
};

TimeUnit TimeUnitFor(double end) {
    if (end >= 1e7) return {1e6, TextId::kPlotMillionHours};
    if (end >= 1e4) return {1e3, TextId::kPlotThousandHours};
    return {1, TextId::kPlotHours};
}

// "72807 час", or the report's "БЕСКОН." for an endless time.
std::string MtbfText(double mtbf) {
    std::string text = Utf8(Unpadded(MtbfField(mtbf)));
    if (std::isfinite(mtbf)) text += " " + Text(TextId::kPlotHourUnit);
    return text;
}

// A share in per cent with one decimal, or as many more as show its first
// digit (up to four): "64.8 %", "0.004 %".
std::string PerCent(double value) {
    int decimals = 1;
    while (decimals < 4 && value != 0 && std::fabs(value) < std::pow(10.0, 1 - decimals))
        ++decimals;
    return svg::Number(value, decimals) + " %";
}

std::string Hours(double t) {
    return svg::Number(t, 6) + " " + Text(TextId::kPlotHourUnit);
}

// What screen readers say for the picture: the summary's To and P(T) of
// each row, as the report prints them, and T.
std::string Description(const RunFigures& figures) {
    std::string text;
    for (std::size_t r = 0; r < 3; ++r) {
        text += std::string(RowName(static_cast<int>(r))) +
                ": To = " + MtbfText(figures.result.mtbf[2 - r]) + ", P(T) = " +
                Utf8(Unpadded(FormatFixed(figures.result.probability[2 - r], 10, 9))) + "; ";
    }
    return text + "T = " + Hours(figures.T) + ".";
}

class Drawing {
  public:
    Drawing(const RunFigures& figures, const Picture& picture)
        : figures_(figures),
          picture_(picture),
          headings_{Wrapped(Tr(TextId::kPlotCurvesTitle)), Wrapped(Tr(TextId::kPlotTableTitle)),
                    Wrapped(Tr(TextId::kPlotSharesTitle))},
          doc_(kWidth, static_cast<int>(std::ceil(Height())), Text(TextId::kPlotTitle),
               Description(figures)) {}

    std::string Draw() {
        doc_.Style(kStyle);
        doc_.Rect(0, 0, kWidth, Height(), "back");
        double y = 0;
        y = Overview(y);
        y = Table(y);
        Shares(y);
        return doc_.Finish();
    }

  private:
    double HeadingHeight(std::size_t panel) const {
        return kMargin + kLine * static_cast<double>(headings_[panel].size());
    }
    double SharesBody() const {
        if (picture_.shares.empty()) return kLine + kMargin;
        return 8 + kShareRow * static_cast<double>(picture_.shares.size()) + kAxisBelow;
    }
    double Height() const {
        return HeadingHeight(0) + 3 * kLine + kAboveArea + kOverviewHeight + kAxisBelow +
               HeadingHeight(1) + kAboveArea + kTableHeight + kAxisBelow + HeadingHeight(2) +
               SharesBody() + kMargin;
    }

    double Heading(double y, std::size_t panel) {
        y += kMargin;
        for (const std::string& line : headings_[panel]) {
            y += kLine;
            doc_.Text(kMargin, y - 4, line, "heading");
        }
        return y;
    }

    // "P(t)" over the vertical axis; the plotting area starts below it.
    double VerticalTitle(double y) {
        doc_.Text(kLeft, y + kAboveArea - 10, "P(t)", "title", "middle");
        return y + kAboveArea;
    }

    void DrawCurve(const std::vector<Point>& points, const svg::Scale& x, double hours,
                   const svg::Scale& y, std::size_t r) {
        std::vector<std::pair<double, double>> vertices;
        vertices.reserve(points.size());
        for (const Point& point : points)
            vertices.emplace_back(x(point.t / hours), y(Within(point.p, y.low, y.high)));
        doc_.Polyline(vertices, "curve " + RowClass("c", r) + " " + RowClass("d", r));
    }

    void Note(double x, double y) { doc_.Text(x, y, Text(TextId::kPlotNoElements), "note"); }

    double Overview(double y) {
        y = Heading(y, 0);
        for (std::size_t r = 0; r < 3; ++r) {
            y += kLine;
            doc_.Line(kMargin, y - 4, kMargin + 30, y - 4,
                      "curve " + RowClass("c", r) + " " + RowClass("d", r));
            doc_.Text(kMargin + 38, y,
                      std::string(RowName(static_cast<int>(r))) +
                          "  To = " + MtbfText(picture_.curves[r].mtbf),
                      "legend");
        }
        const double top = VerticalTitle(y);
        const double bottom = top + kOverviewHeight;
        const TimeUnit unit = TimeUnitFor(picture_.overviewEnd);
        const double end = picture_.overviewEnd / unit.hours;
        const svg::Axes axes{{0, end, kLeft, kRight},   {0, 1, bottom, top},
                             svg::NiceTicks(0, end, 5), svg::NiceTicks(0, 1, 5),
                             Text(unit.title),          ""};
        axes.Draw(doc_);
        // T where it stands apart from the axis (it often lies within the
        // first pixels of a range of mean times between failures).
        if (picture_.T <= picture_.overviewEnd && axes.x(picture_.T / unit.hours) >= kLeft + 8) {
            const double x = axes.x(picture_.T / unit.hours);
            doc_.Line(x, top, x, bottom, "mark");
            doc_.Text(x + 4, top + 12, "T", "label");
        }
        for (std::size_t r = 0; r < 3; ++r) {
            const Curve& curve = picture_.curves[r];
            DrawCurve(curve.overview, axes.x, unit.hours, axes.y, r);
        }
        // To on each curve: where P has fallen to 1/e.
        for (std::size_t r = 0; r < 3; ++r) {
            const Curve& curve = picture_.curves[r];
            if (!(std::isfinite(curve.mtbf) && curve.mtbf > 0 &&
                  curve.mtbf <= picture_.overviewEnd))
                continue;
            const double x = axes.x(curve.mtbf / unit.hours);
            const double py = axes.y(Within(P(curve.rate, curve.mtbf), 0, 1));
            doc_.Line(x, bottom, x, py, "drop " + RowClass("c", r));
            doc_.Circle(x, py, 4.5, "ring " + RowClass("c", r));
            doc_.Text(x + 6, py - 8 - 14 * static_cast<double>(r), "To",
                      "label " + RowClass("f", r));
        }
        if (picture_.failureFree) Note(kLeft + 12, top + kOverviewHeight / 2);
        return bottom + kAxisBelow;
    }

    // The second panel's P from tableLow to 1, at the step that made it.
    svg::Ticks TableTicks() const {
        double low = picture_.tableLow, high = 1;
        if (picture_.failureFree) return svg::NiceTicks(0, 1, 5);
        return WidenedTicks(low, high, 4);
    }

    double Table(double y) {
        y = VerticalTitle(Heading(y, 1));
        const double top = y, bottom = top + kTableHeight;
        svg::Ticks times;
        for (const Point& point : picture_.curves[0].points)
            if (times.values.empty() || point.t != times.values.back())
                times.values.push_back(point.t);
        // The lowest tick a little above the corner, where its label would
        // run into the time axis' first.
        const svg::Ticks ticks = TableTicks();
        const double low = picture_.tableLow - (picture_.failureFree ? 0 : 0.3 * ticks.step);
        const svg::Axes axes{{0, picture_.T, kLeft, kRight},
                             {low, 1, bottom, top},
                             times,
                             ticks,
                             Text(TextId::kPlotHours),
                             ""};
        axes.Draw(doc_);
        for (std::size_t r = 0; r < 3; ++r)
            DrawCurve(picture_.curves[r].table, axes.x, 1, axes.y, r);
        for (std::size_t r = 0; r < 3; ++r) {
            for (const Point& point : picture_.curves[r].points) {
                doc_.Circle(axes.x(point.t), axes.y(Within(point.p, low, 1)), 3.5,
                            "point " + RowClass("f", r));
            }
        }
        return bottom + kAxisBelow;
    }

    void Shares(double y) {
        y = Heading(y, 2);
        if (picture_.shares.empty()) {
            Note(kMargin, y + kLine);
            return;
        }
        double low = 0, high = 0;
        for (const Share& share : picture_.shares) {
            low = std::min(low, share.share * 100);
            high = std::max(high, share.share * 100);
        }
        const svg::Ticks ticks = WidenedTicks(low, high, 4);
        const double top = y + 8;
        const double bottom = top + kShareRow * static_cast<double>(picture_.shares.size());
        const svg::Scale x{low, high, kLeft, kRight};
        const svg::Axes axes{x, {0, 1, bottom, top}, ticks, {}, Text(TextId::kPlotShareAxis), ""};
        axes.Draw(doc_);
        if (low < 0) doc_.Line(x(0), top, x(0), bottom, "axis");
        double row = top;
        for (const Share& share : picture_.shares) {
            const std::string name =
                std::to_string(share.row) + ". " +
                Utf8(Unpadded(NameBeforeStop(CatalogueRow(figures_.catalogue, share.row).name)));
            doc_.Text(kMargin, row + 14, name, "label");
            const double from = x(std::min(0.0, share.share * 100));
            const double to = x(std::max(0.0, share.share * 100));
            doc_.Rect(from, row + 19, to - from, 12, "bar");
            const std::string figure = PerCent(share.share * 100);
            const double width = TextWidth(figure, kTextSize);
            // Beside the bar's end, or inside it where the picture ends.
            if (share.share < 0) {
                if (from - 6 - width >= 4)
                    doc_.Text(from - 6, row + 30, figure, "label", "end");
                else
                    doc_.Text(from + 6, row + 30, figure, "label inside");
            } else if (to + 6 + width <= kWidth - 4) {
                doc_.Text(to + 6, row + 30, figure, "label");
            } else {
                doc_.Text(to - 6, row + 30, figure, "label inside", "end");
            }
            row += kShareRow;
        }
    }

    const RunFigures& figures_;
    const Picture& picture_;
    std::array<std::vector<std::string>, 3> headings_;
    svg::Document doc_;
};

}  // namespace

std::string DrawPicture(const RunFigures& figures, const Picture& picture) {
    return Drawing(figures, picture).Draw();
}

std::string ReliabilityPlot(const RunFigures& figures) {
    return DrawPicture(figures, ComputePicture(figures));
}

}  // namespace relcalc::plot

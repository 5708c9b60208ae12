#include "plot/curve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/isolation.h"
#include "suite/svg.h"

namespace vibrosel::plot {
namespace {

constexpr std::int64_t kOne = Fixed4::kScale;  // n = 1, scaled
constexpr double kScale = 10000.0;             // Fixed4::kScale, for doubles

// What a run hands over that the curve needs.
class CurveSink : public ResultSink {
  public:
    void Hand(Result which, Fixed4 value) override {
        if (which == Result::n) n = value;
        if (which == Result::E) e = value;
    }
    void NaturalFrequency(Fixed4 value) override { f0 = value; }

    std::optional<Fixed4> f0, n, e;
};

bool Isolates(const Point& p) {
    return p.n.scaled < kOne;
}

// A range end in ten-thousandths, kept well inside the range of Fixed4 so
// that every step between the ends is one too.
std::int64_t Scaled(double value) {
    constexpr double kLimit = 4.0e18;
    return std::llround(std::clamp(value * kScale, -kLimit, kLimit));
}

// From `from`, whose side of n = 1 differs from `to`'s, the last frequency
// (to a ten-thousandth) on from's side and the first on to's: the curve is
// computed there too, so that it crosses where the program's figures do.
std::pair<Point, Point> Crossing(const Texts& texts, std::string_view separator, Point from,
                                 Point to) {
    while (to.f.scaled - from.f.scaled > 1) {
        const std::int64_t mid = from.f.scaled + (to.f.scaled - from.f.scaled) / 2;
        const std::optional<Point> p = PointAt(texts, separator, Fixed4{mid});
        if (!p) break;
        (Isolates(*p) == Isolates(from) ? from : to) = *p;
    }
    return {from, to};
}

}  // namespace

std::optional<Point> PointAt(const Texts& texts, std::string_view separator, Fixed4 f) {
    Texts replaced = texts;
    replaced[static_cast<std::size_t>(Input::f)] = FormatFixed4(f, separator);
    TextSource source(std::move(replaced));
    CurveSink sink;
    ComputeIsolation(source, sink, separator);
    if (!sink.n || !sink.e) return std::nullopt;
    return Point{f, *sink.n, *sink.e};
}

CurveOrFailure ComputeCurve(const Texts& texts, std::string_view separator) {
    CurveOrFailure result;
    TextSource source(texts);
    CurveSink sink;
    const std::optional<Failure> failure = ComputeIsolation(source, sink, separator);
    if (!sink.e) {
        result.failure = failure ? failure->message + "." : std::string();
        return result;
    }
    // Э was reached, so f was read and f0 divided it: f0 is above zero.
    const Fixed4 f = *ParseFixed4(texts[static_cast<std::size_t>(Input::f)], separator);
    Curve curve;
    curve.f0 = *sink.f0;
    curve.working = {f, *sink.n, *sink.e};

    // From zero (or below a negative working f) to well past the resonance
    // and the working point, ending on ticks of the axis.
    const double f0 = static_cast<double>(curve.f0.scaled) / kScale;
    const double fw = static_cast<double>(f.scaled) / kScale;
    const double top = std::max(3 * f0, 1.25 * fw);
    const double bottom = std::min(0.0, 1.25 * fw);
    const double step = suite::svg::NiceTicks(bottom, top, 5).step;
    curve.low = Fixed4{Scaled(std::floor(bottom / step) * step)};
    curve.high = Fixed4{Scaled(std::ceil(top / step) * step)};

    std::vector<Point> points{curve.working};
    if (const std::optional<Point> natural = PointAt(texts, separator, curve.f0))
        points.push_back(*natural);
    const double span = static_cast<double>(curve.high.scaled - curve.low.scaled);
    for (int i = 0; i <= kSteps; ++i) {
        const Fixed4 at{curve.low.scaled + std::llround(span * i / kSteps)};
        if (const std::optional<Point> p = PointAt(texts, separator, at)) points.push_back(*p);
    }
    const auto byF = [](const Point& a, const Point& b) { return a.f.scaled < b.f.scaled; };
    const auto sameF = [](const Point& a, const Point& b) { return a.f == b.f; };
    std::sort(points.begin(), points.end(), byF);
    points.erase(std::unique(points.begin(), points.end(), sameF), points.end());

    std::vector<Point> crossings;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (Isolates(points[i - 1]) == Isolates(points[i])) continue;
        const auto [last, first] = Crossing(texts, separator, points[i - 1], points[i]);
        crossings.push_back(last);
        crossings.push_back(first);
    }
    points.insert(points.end(), crossings.begin(), crossings.end());
    std::sort(points.begin(), points.end(), byF);
    points.erase(std::unique(points.begin(), points.end(), sameF), points.end());

    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!Isolates(points[i])) continue;
        if (i == 0 || !Isolates(points[i - 1]))
            curve.isolation.emplace_back(points[i].f, points[i].f);
        else
            curve.isolation.back().second = points[i].f;
    }
    curve.points = std::move(points);
    result.curve = std::move(curve);
    return result;
}

}  // namespace vibrosel::plot

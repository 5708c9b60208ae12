#pragma once

// The transmissibility n and the isolation efficiency Э against the
// exciting frequency f, point by point from the program's own ten steps:
// each point is the computation run on the window's texts with the text of
// f replaced by that frequency, so that it is exactly what the window would
// show for it. Nothing of Qt here.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/fixed4.h"

namespace vibrosel::plot {

// The six texts of the computation by Input (m, Y1, Y3, Kz, f, a), as the
// window holds them: with its regional separator.
using Texts = std::array<std::string, 6>;

struct Point {
    Fixed4 f, n, e;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Curve {
    Fixed4 f0;                  // the natural frequency
    Point working;              // the working point: the texts' own f
    Fixed4 low, high;           // the range of f drawn
    std::vector<Point> points;  // by ascending f, the working point, f0 and every crossing included
    // The ranges of f where n < 1, where the isolation works: from the first
    // frequency (to a ten-thousandth) at which n is below 1 to the last.
    std::vector<std::pair<Fixed4, Fixed4>> isolation;
};

// n and Э as the window shows them for the texts with f replaced by `f`
// (written with `separator`), or nothing where the computation stops before Э.
std::optional<Point> PointAt(const Texts& texts, std::string_view separator, Fixed4 f);

// The curve over a range that shows f0 and the working point, or why there
// is none: the window's message where the texts' own computation stops
// before Э (a refused figure, a division by zero...).
struct CurveOrFailure {
    std::optional<Curve> curve;
    std::string failure;  // the message, with its full stop, when there is no curve
};
CurveOrFailure ComputeCurve(const Texts& texts, std::string_view separator);

// How many equal steps the range is sampled in, besides the marked points.
inline constexpr int kSteps = 240;

}  // namespace vibrosel::plot

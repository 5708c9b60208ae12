#pragma once

// The picture of a curve as an SVG document: the transmissibility n above,
// the isolation efficiency Э below, against the same frequency axis; the
// ranges where n < 1 shaded, the natural frequency and the working point
// marked, and a legend with their figures. Only numbers and the fixed words
// (words.h) go into the markup, never a text that a user typed. It scales to
// its container and stays readable at a phone's width.

#include <string>
#include <vector>

#include "plot/curve.h"
#include "plot/words.h"
#include "suite/svg.h"

namespace vibrosel::plot {

// Where the picture puts everything: the tests read the curves back
// through these scales.
struct Layout {
    int width = 0, height = 0;
    std::vector<std::string> title, nHeading, eHeading;
    std::vector<std::vector<std::string>> legend;  // each entry's lines
    double titleTop = 0, nHeadingTop = 0, markBaseline = 0, eHeadingTop = 0, legendTop = 0;
    suite::svg::Scale f, n, e;  // to x, and to y in the upper and lower panel
    suite::svg::Ticks fTicks, nTicks, eTicks;
};

Layout LayOut(const Curve& curve, const Words& words);

std::string Picture(const Curve& curve, const Words& words);

// A figure as the picture and its legend write it: exactly as the window
// shows it, with a full stop.
std::string Figure(Fixed4 value);

}  // namespace vibrosel::plot

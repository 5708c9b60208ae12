#pragma once

// The picture of a run's results, as SVG (suite/svg.h): the probability of
// failure-free operation P(t) of the unit for the three rows of the report's
// time table (MIN, MDL, MAX) from 0 to a few mean times between failures,
// with each row's To marked; the same curves from 0 to the operating time T
// with the five points of the time table on them; and the share of each
// element type in the total failure rate. Every figure is the program's own:
// the rates and the points come from ComputeReliability, the curves from the
// same exponential, the shares from the terms of the total. The markup holds
// numbers and the program's fixed words (core/texts.h, in the chosen
// language) only, never a text the user typed.

#include <array>
#include <string>
#include <vector>

#include "core/figures.h"

namespace relcalc::plot {

// A point of a curve: a time in hours and P at it.
struct Point {
    double t = 0;
    double p = 0;
};

// The curve of printed row r of the time table: P(t) = e^(-L t) with the L
// of estimate 2 - r, as the table computes it.
struct Curve {
    double rate = 0;  // totalRate[2 - r]
    double mtbf = 0;  // mtbf[2 - r], the To the summary prints in row r
    // From 0 to the first panel's end (through To and T where they lie in it),
    // and from 0 to T through the five points.
    std::vector<Point> overview;
    std::vector<Point> table;
    // The report's five points: timePoints[k], probabilityTable[k][r].
    std::array<Point, 5> points{};
};

// An element type's share of the total failure rate of the mean estimate.
struct Share {
    int row = 0;       // 1 to 11
    double term = 0;   // TypeTerm of the mean estimate, failures per hour
    double share = 0;  // term over totalRate[1]
};

// What the picture shows, before it is drawn.
struct Picture {
    double T = 0;
    double overviewEnd = 0;       // the first panel's times: 0 to this, hours
    double tableLow = 0;          // the second panel's lowest P
    bool failureFree = false;     // no elements: every rate 0, every To endless
    std::array<Curve, 3> curves;  // by printed row
    std::vector<Share> shares;    // the types with a term, in row order
};

Picture ComputePicture(const RunFigures& figures);

// The SVG document of the picture (UTF-8).
std::string DrawPicture(const RunFigures& figures, const Picture& picture);

// Both in one: the run's picture.
std::string ReliabilityPlot(const RunFigures& figures);

}  // namespace relcalc::plot

#pragma once

// The reliability of a unit from its catalogue: three estimates (minimal,
// mean, maximal) of the total failure rate, the mean time between failures,
// the probability of failure-free operation over the operating time and at
// five time points, and the per-type failure rates.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/catalogue.h"

namespace relcalc {

struct ReliabilityResult {
    std::int16_t zoneTemp = 0;            // heated zone, kelvin: Ts + 273 + Tp
    std::array<double, 3> totalRate{};    // by estimate e, failures per hour
    std::array<double, 3> mtbf{};         // by estimate e, hours; +infinity for a rate of 0
    std::array<double, 3> probability{};  // by estimate e, over the time T
    std::array<double, 5> timePoints{};   // whole hours 0, T/4, T/2, 3T/4, T
    // By time point k and printed row r; row r comes from estimate 2 - r, so
    // row 0 ("MIN") holds the lowest probabilities.
    std::array<std::array<double, 3>, 5> probabilityTable{};
};

// The term of catalogue row `row` in the total failure rate of estimate e
// (0 minimal, 1 mean, 2 maximal) at the heated zone's temperature: the rate
// of all the row's elements, its temperature factor included. The total is
// the sum of the eleven in row order, so each term's share of it is the
// type's share of the unit's failures.
double TypeTerm(const ElementCatalogue& catalogue, int row, std::int16_t zoneTemp, std::size_t e);

// Fills the result and writes failureRate into every row of the catalogue.
// Nothing is sorted or checked: the inputs were validated by the dialogue.
ReliabilityResult ComputeReliability(ElementCatalogue& catalogue, std::int16_t Ts, std::int16_t Tp,
                                     double T);

}  // namespace relcalc

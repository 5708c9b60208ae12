#pragma once

// Random units as the dialogue can enter them (groups of every type, now and
// then one that takes elements away, Ts, Tp and T across their ranges),
// computed, for the tests of what leaves the program beside the report.

#include <cstdint>
#include <random>

#include "core/catalogue.h"
#include "core/figures.h"
#include "core/reliability.h"

namespace relcalc::testing {

struct Unit {
    ElementCatalogue catalogue{};
    std::int16_t Ts = 50;
    std::int16_t Tp = 20;
    double T = 1000;
    ReliabilityResult result{};

    // Computes the result from the rest.
    void Compute() { result = ComputeReliability(catalogue, Ts, Tp, T); }
    RunFigures Figures() const { return {catalogue, result, Ts, Tp, T}; }
};

// Every type entered with `count` elements at its highest load factor
// (0 for none).
Unit UniformUnit(std::int16_t count, double T);

Unit RandomUnit(std::mt19937_64& random);

}  // namespace relcalc::testing

/*
 * Sums one failure term per catalogue row into three totals, then derives mean times and
 * probabilities from them, so the totals come first. The per-type rates are written back to the
 * catalogue last and feed none of these.
 */
#include "core/reliability.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "core/exp.h"

namespace relcalc {

// The products are formed in exactly this order; it decides the last printed
// digits of the rates.
double TypeTerm(const ElementCatalogue& catalogue, int row, std::int16_t zoneTemp, std::size_t e) {
    const ElementType& type = CatalogueRow(catalogue, row);
    const double factor = 1 + static_cast<double>(zoneTemp) * TempCoefficient(row);
    return ((type.baseRates[e] * type.count) * type.loadFactor) * factor;
}

ReliabilityResult ComputeReliability(ElementCatalogue& catalogue, std::int16_t Ts, std::int16_t Tp,
                                     double T) {
    ReliabilityResult result;
    result.zoneTemp = static_cast<std::int16_t>(Ts + 273 + Tp);

    for (std::size_t e = 0; e < 3; ++e) {
        double total = 0;
        for (int row = 1; row <= ElementTypeCount; ++row)
            total = TypeTerm(catalogue, row, result.zoneTemp, e) + total;
        result.totalRate[e] = total;
    }

    for (std::size_t e = 0; e < 3; ++e) {
        // A unit without elements has no failures: the time between them is endless.
        result.mtbf[e] = result.totalRate[e] == 0 ? std::numeric_limits<double>::infinity()
                                                  : 1 / result.totalRate[e];
        result.probability[e] = Exp(-result.totalRate[e] * T);
    }

    for (std::size_t k = 0; k < 5; ++k) {
        // For T = 10 the step is 2.5 and the points become 0, 2, 5, 7 and 10; the probabilities
        // below use these cut hours, not the exact quarters.
        result.timePoints[k] = std::trunc(static_cast<double>(k) * (T / 4));
        for (std::size_t r = 0; r < 3; ++r) {
            result.probabilityTable[k][r] = Exp(-result.totalRate[2 - r] * result.timePoints[k]);
        }
    }

    for (ElementType& type : catalogue) {
        // The mean estimate without the temperature factor that TypeTerm applies, so these rates
        // do not in general add up to totalRate[1].
        type.failureRate = (type.baseRates[1] * type.count) * type.loadFactor;
    }
    return result;
}

}  // namespace relcalc

/*
 * Builds filled catalogues with a computed result, one uniform and one drawn at random, through
 * the catalogue's own entry calls. Both functions begin a row before adding groups to it and call
 * Compute last, because the result reflects the catalogue, Ts, Tp and T as they stand at that
 * moment.
 */
#include "tests/support/random_unit.h"

namespace relcalc::testing {
namespace {

std::int64_t Between(std::mt19937_64& random, std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
}

}  // namespace

Unit UniformUnit(std::int16_t count, double T) {
    Unit unit;
    unit.T = T;
    InitCatalogue(unit.catalogue);
    for (int row = 1; row <= ElementTypeCount; ++row) {
        BeginEntry(unit.catalogue, row);
        AddGroupCount(unit.catalogue, row, count);
        if (!IsFixedLoad(row) && count != 0)
            AddGroupLoad(unit.catalogue, row, count, MaxLoadFactor(row));
    }
    unit.Compute();
    return unit;
}

Unit RandomUnit(std::mt19937_64& random) {
    Unit unit;
    InitCatalogue(unit.catalogue);
    for (int row = 1; row <= ElementTypeCount; ++row) {
        BeginEntry(unit.catalogue, row);
        const std::int64_t groups = Between(random, 0, 3);
        for (std::int64_t g = 0; g < groups; ++g) {
            const std::int16_t count = CatalogueRow(unit.catalogue, row).count;
            // The inner draw gives 0 once in ten times; only then can the group reach 5000
            // elements instead of 60.
            auto n =
                static_cast<std::int16_t>(Between(random, 1, Between(random, 0, 9) ? 60 : 5000));
            // About one group in twenty takes elements away, never more than the row holds: with
            // 12 present, n is -1 to -12.
            if (count > 0 && Between(random, 0, 19) == 0)
                n = static_cast<std::int16_t>(-Between(random, 1, count));
            if (!AddGroupCount(unit.catalogue, row, n) || IsFixedLoad(row)) continue;
            const double k =
                std::uniform_real_distribution<double>(0.1, MaxLoadFactor(row))(random);
            AddGroupLoad(unit.catalogue, row, n, k);
        }
    }
    unit.Ts = static_cast<std::int16_t>(Between(random, 40, 60));
    unit.Tp = static_cast<std::int16_t>(Between(random, 5, 35));
    // Cases 2 and 3 both fall to the default, so half of the units get a fractional T from the
    // whole range.
    switch (Between(random, 0, 3)) {
        case 0:
            unit.T = 0.5;
            break;
        case 1:
            unit.T = static_cast<double>(Between(random, 1, 100000));
            break;
        default:
            unit.T = std::uniform_real_distribution<double>(0.001, 100000)(random);
    }
    unit.Compute();
    return unit;
}

}  // namespace relcalc::testing

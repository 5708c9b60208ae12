#include "core/catalogue.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <string_view>

#include "core/texts.h"

namespace relcalc {
namespace {

// Only baseRates is copied into the catalogue; the other two figures are read from this table
// through their functions.
struct Reference {
    double maxLoadFactor;
    double tempCoefficient;
    std::array<double, 3> baseRates;
};

// Row 5's mean rate exceeds its maximal one; the figures are used as they stand.
constexpr std::array<Reference, ElementTypeCount> kReference = {{
    {0.7, 0.0001, {1e-9, 5e-9, 1e-8}},
    {0.5, 0.0008, {4e-9, 4e-8, 4e-7}},
    {0.4, 0.0009, {4.6e-9, 8.7e-8, 1.65e-7}},
    {0.7, 0.0009, {7.3e-7, 1.2e-6, 2e-6}},
    {1.0, 0, {4.3e-8, 7e-7, 1.1e-7}},
    {0.7, 0.0005, {2.7e-7, 5e-7, 1.44e-6}},
    {0.7, 0.0007, {2e-8, 1.57e-7, 6.78e-7}},
    {0.8, 0.0003, {6.3e-8, 1e-7, 2.13e-7}},
    {0.7, 0.003, {3e-9, 3.5e-8, 5.13e-7}},
    {1.0, 0, {2e-9, 4e-9, 5e-9}},
    {1.0, 0, {2.5e-8, 6.2e-8, 1.11e-6}},
}};

const Reference& ReferenceRow(int row) {
    assert(row >= 1 && row <= ElementTypeCount);
    return kReference[static_cast<std::size_t>(row - 1)];
}

}  // namespace

void InitCatalogue(ElementCatalogue& catalogue) {
    for (int row = 1; row <= ElementTypeCount; ++row) {
        ElementType& type = CatalogueRow(catalogue, row);
        type.name = Tr(TypeName(row));
        type.baseRates = ReferenceRow(row).baseRates;
    }
}

double MaxLoadFactor(int row) {
    return ReferenceRow(row).maxLoadFactor;
}
double TempCoefficient(int row) {
    return ReferenceRow(row).tempCoefficient;
}
bool IsFixedLoad(int row) {
    // The limits in the table are either 1.0 (rows 5, 10 and 11) or at most 0.8, so this threshold
    // separates them without comparing doubles for equality.
    return MaxLoadFactor(row) > 0.99;
}

ElementType& CatalogueRow(ElementCatalogue& catalogue, int row) {
    assert(row >= 1 && row <= ElementTypeCount);
    return catalogue[static_cast<std::size_t>(row - 1)];
}

const ElementType& CatalogueRow(const ElementCatalogue& catalogue, int row) {
    assert(row >= 1 && row <= ElementTypeCount);
    return catalogue[static_cast<std::size_t>(row - 1)];
}

std::string_view NameBeforeStop(std::string_view name) {
    // Without a full stop find gives npos, and the minimum is then 31. The longest name, row 9,
    // has its stop at index 31 and so is shown whole.
    return name.substr(0, std::min<std::size_t>(name.find('.'), 31));
}

// With both figures at 0, nothing of an earlier entry weighs in the new mean. The name and the
// rates stay as they are.
void BeginEntry(ElementCatalogue& catalogue, int row) {
    ElementType& type = CatalogueRow(catalogue, row);
    type.count = 0;
    type.loadFactor = 0;
}

bool AddGroupCount(ElementCatalogue& catalogue, int row, std::int16_t n) {
    ElementType& type = CatalogueRow(catalogue, row);
    // Added as int, so the sum cannot wrap before the range check: 32767 + 1 is seen as 32768 and
    // refused.
    const int sum = type.count + n;
    if (sum < std::numeric_limits<std::int16_t>::min() ||
        sum > std::numeric_limits<std::int16_t>::max())
        return false;
    type.count = static_cast<std::int16_t>(sum);
    if (IsFixedLoad(row)) type.loadFactor = MaxLoadFactor(row);
    return true;
}

void AddGroupLoad(ElementCatalogue& catalogue, int row, std::int16_t n, double k) {
    ElementType& type = CatalogueRow(catalogue, row);
    // Also keeps the division below from dividing by 0.
    if (type.count == 0) {
        type.loadFactor = 0;
        return;
    }
    // The order of the terms decides the last bits of the mean.
    const double earlier = static_cast<double>(type.count - n) * type.loadFactor;
    // With 4 elements at 0.5 and a group of 6 at 0.7, count is 10: (10 - 6) * 0.5 = 2, plus 4.2,
    // over 10 gives 0.62.
    const double added = static_cast<double>(n) * k;
    type.loadFactor = (earlier + added) / static_cast<double>(type.count);
}

}  // namespace relcalc

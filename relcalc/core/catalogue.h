#pragma once

// The eleven element types of a unit with their reference figures, and the
// entry operations through which the dialogue fills in counts and load factors.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace relcalc {

inline constexpr int ElementTypeCount = 11;

struct ElementType {
    std::string name;  // CP866, 32 characters: a blank, the name, full stops
    std::int16_t count = 0;
    double loadFactor = 0;
    double failureRate = 0;
    std::array<double, 3> baseRates{};  // minimal, mean, maximal estimate, per element and hour
};

// Row r (1 to 11, as the user knows the types) is at index r - 1.
using ElementCatalogue = std::array<ElementType, ElementTypeCount>;

// Sets the names (in the chosen language, core/texts.h) and base rates of
// every row; nothing else.
void InitCatalogue(ElementCatalogue& catalogue);

// Reference tables beside the catalogue, by row 1 to 11.
double MaxLoadFactor(int row);
double TempCoefficient(int row);
// A fixed-load type takes its limit as load factor; it is never asked for one.
bool IsFixedLoad(int row);

ElementType& CatalogueRow(ElementCatalogue& catalogue, int row);
const ElementType& CatalogueRow(const ElementCatalogue& catalogue, int row);

// The part of a name the screens show: up to its first full stop, at most 31
// characters (the leading blank included).
std::string_view NameBeforeStop(std::string_view name);

// Entry operation 1: every entry of a type, a correction too, starts afresh.
void BeginEntry(ElementCatalogue& catalogue, int row);

// Entry operation 2: adds a group of n elements. A fixed-load type takes its
// limit as load factor at once, for a count of 0 too. A group that would take
// the count beyond the 16-bit range is refused (false) and the row is left as
// it was.
bool AddGroupCount(ElementCatalogue& catalogue, int row, std::int16_t n);

// Entry operation 3: the load factor k of the n elements just counted (count
// already includes them) joins the count-weighted mean. When negative groups
// have brought the count back to 0 the mean has no value and is set to 0.
void AddGroupLoad(ElementCatalogue& catalogue, int row, std::int16_t n, double k);

}  // namespace relcalc

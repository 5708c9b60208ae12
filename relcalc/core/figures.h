#pragma once

// The results of a run as the report prints them, for the report and for
// what leaves the program beside it: the tables as data and the picture.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/reliability.h"

namespace relcalc {

// What a run hands on once it has computed: the catalogue with its per-type
// rates, the results, and the working conditions they were computed for.
struct RunFigures {
    const ElementCatalogue& catalogue;
    const ReliabilityResult& result;
    std::int16_t Ts = 0;
    std::int16_t Tp = 0;
    double T = 0;
};

// The labels of the printed rows r = 0, 1, 2 of the summary and of the time
// table, five characters each.
inline constexpr const char* kRowLabels[] = {"  MIN", "  MDL", "  MAX"};

// The label without its blanks: "MIN", "MDL", "MAX".
std::string_view RowName(int r);

// A mean time between failures in its seven columns: FormatFixed (mtbf, 7,
// 0), or "БЕСКОН." (endless, in the chosen language) for a total failure
// rate of 0, which has no finite mean time.
std::string MtbfField(double mtbf);

// A field without the blanks that align it in its column.
std::string_view Unpadded(std::string_view field);

}  // namespace relcalc

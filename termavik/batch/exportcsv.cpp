/*
 * Fills two parallel lists, column names and cell texts, pushing to both at each step so that
 * header and row stay aligned, then joins them as two CSV records.
 */
#include "batch/exportcsv.h"

#include <vector>

#include "batch/columns.h"
#include "core/resultlines.h"
#include "rules/textrules.h"
#include "suite/csv.h"

namespace termavik {

std::string ExportCsv(const SourceData& record, const ThermalResults& results) {
    std::vector<std::string> names, values;
    for (const InputColumn& column : InputColumns()) {
        names.emplace_back(column.name);
        values.push_back(ColumnText(*column.step, record));
    }
    const auto figures = ResultValues(results);
    // One index reads both arrays, so ResultValues must keep the order of kResultColumns.
    for (std::size_t k = 0; k < kResultCount; ++k) {
        names.emplace_back(kResultColumns[k]);
        values.push_back(FormatFixed6(figures[k]));
    }
    for (std::size_t k = 0; k < kResultCount; ++k) {
        names.push_back(std::string(kResultColumns[k]) + kFullSuffix);
        // A figure of 1.5e-7, 0.000000 above, keeps its digits here.
        values.push_back(FormatRoundTrip(figures[k]));
    }
    return suite::csv::Record(names) + suite::csv::Record(values);
}

}  // namespace termavik

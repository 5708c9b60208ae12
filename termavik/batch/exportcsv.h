#pragma once

// The figures of one computed record as a CSV file to keep (the page's
// "download CSV"): a header row and one row, UTF-8, "." as the decimal
// separator. The inputs under the batch's names, each in the shortest form
// that reads back as its exact value; the nine results as the view shows
// them ("%lf", six places) under the batch's names; then the same nine as
// full doubles (the shortest form that reads back exactly) under those names
// with "_full", since six places lose the digits of small figures.

#include <string>

#include "core/results.h"
#include "core/sourcedata.h"

namespace termavik {

inline constexpr const char kFullSuffix[] = "_full";

std::string ExportCsv(const SourceData& record, const ThermalResults& results);

}  // namespace termavik

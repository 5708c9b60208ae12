#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"
#include "core/reliability.h"
#include "dialogue/output_sink.h"
#include "dialogue/runtime_error.h"

namespace relcalc {

// The date printed in the report.
struct ReportDate {
    int year = 0;
    int month = 0;    // 1 to 12
    int day = 0;      // 1 to 31
    int weekday = 0;  // 0 = Sunday to 6 = Saturday
};

// Today's date from the system clock, in local time.
ReportDate Today();

// Everything the report prints; the date is a value so that tests can fix it.
struct ReportData {
    std::string_view title;      // TitleLine, CP866
    std::string_view performer;  // CP866, at most 80 characters
    std::int16_t Ts = 0;
    std::int16_t Tp = 0;
    const ElementCatalogue& catalogue;
    const ReliabilityResult& result;
    ReportDate date;
};

// The 41 lines of the report, CP866, without line ends.
std::vector<std::string> ReportLines(const ReportData& data);

// Writes the 41 lines to the opened report and closes it. A failure stops at
// once; the lines before it stay written.
std::optional<RuntimeError> WriteReport(OutputSink& sink, const ReportData& data);

}  // namespace relcalc

/*
 * Lays the results out as text lines and sends them to a sink that is already open. ReportLines
 * builds the whole report in memory from ReportData, without any output; WriteReport then writes
 * the lines in order and closes the sink, stopping at the first failure. Today gives the local
 * date in the form the date line needs.
 */
#include "dialogue/report.h"

#include <ctime>

#include "core/fields.h"
#include "core/figures.h"
#include "core/texts.h"
#include "dialogue/helptext.h"
#include "dialogue/text_layout.h"

namespace relcalc {
namespace {

const char kWriteLocation[] = "WriteReport";

constexpr const char* kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

// A report line starting with `indent` blanks, with room for the whole
// line, so that the pieces appended to it need no new allocation.
std::string Line(int indent) {
    std::string line;
    line.reserve(80);
    line.append(static_cast<std::size_t>(indent), ' ');
    return line;
}

// n must not be negative: the cast would turn -1 into a huge length and the string constructor
// would throw.
std::string Dashes(int n) {
    return std::string(static_cast<std::size_t>(n), '-');
}

std::string DateLine(const ReportDate& date) {
    // The number indexes kDayNames, where 0 is Sunday as in tm_wday; a number outside 0 to 6 also
    // shows Sunday instead of reading past the table.
    const int weekday = date.weekday >= 0 && date.weekday < 7 ? date.weekday : 0;
    return Line(24) + kDayNames[weekday] + ", " + FormatInt(date.day, 2) + "-" +
           FormatInt(date.month, 2) + "-" + FormatInt(date.year, 2);
}

// The name goes in uncut, so the columns line up only if the catalogue's names are equally long.
// The other pieces take 2 + 2 + 6 + 7 + 2 + 10 = 29 columns, so a 33-character name fills the 62
// dashes of the rules.
std::string ElementLine(const ElementType& row, int r) {
    return Line(3) + FormatInt(r, 2) + ". " + row.name + FormatInt(row.count, 6) +
           FormatFixed(row.loadFactor, 7, 2) + Blanks(2) + FormatSci(row.failureRate, 10);
}

}  // namespace

ReportDate Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1; the day and
    // weekday need no shift.
    return ReportDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
}

std::vector<std::string> ReportLines(const ReportData& data) {
    const ReliabilityResult& result = data.result;
    std::vector<std::string> lines;
    // 30 lines are fixed and each catalogue row adds one, so 41 has room for 11 rows; more would
    // only cost a reallocation.
    lines.reserve(41);
    lines.push_back(RightAligned(data.title, 55));
    lines.emplace_back();
    lines.push_back(RightAligned(Tr(TextId::kPerformerLabel), 24) + std::string(data.performer));
    lines.push_back(DateLine(data.date));
    lines.push_back(RightAligned(Tr(TextId::kResultsHead), 38));
    lines.push_back(Line(3) + Dashes(62));
    lines.push_back(Line(3) + std::string(TableHead()) +
                    std::string(Tr(TextId::kFailureRateColumn)));
    lines.push_back(Line(3) + Dashes(62));
    for (int r = 1; r <= ElementTypeCount; ++r) {
        lines.push_back(ElementLine(CatalogueRow(data.catalogue, r), r));
    }
    lines.push_back(Line(3) + Dashes(62));
    lines.emplace_back();
    lines.push_back(Line(9) + std::string(Tr(TextId::kTotalsTitle)));
    lines.push_back(Line(9) + std::string(Tr(TextId::kTotalsTs)) + FormatInt(data.Ts, 2) +
                    std::string(Tr(TextId::kTotalsTp)) + FormatInt(data.Tp, 2));
    lines.emplace_back();
    lines.push_back(Line(7) + Dashes(52));
    lines.push_back(Line(7) + std::string(Tr(TextId::kTotalsHead)));
    lines.push_back(Line(7) + Dashes(52));
    // Row j pairs the j-th rate with the (2 - j)-th time and probability: the
    // lowest rate belongs with the longest time and the highest probability.
    for (int j = 0; j < 3; ++j) {
        lines.push_back(Line(7) + kRowLabels[j] + Blanks(5) + FormatSci(result.totalRate[j], 11) +
                        Blanks(5) + MtbfField(result.mtbf[2 - j]) + Blanks(8) +
                        FormatFixed(result.probability[2 - j], 10, 9));
    }
    lines.push_back(Line(7) + Dashes(52));
    lines.emplace_back();
    lines.push_back(Line(7) + std::string(Tr(TextId::kTimeTitle)));
    lines.emplace_back();
    lines.push_back(Line(5) + Dashes(57));
    // The widths of the time points differ from those of the columns below.
    const int timeWidths[] = {8, 10, 9, 9, 10};
    std::string times = Line(6) + std::string(Tr(TextId::kTimeHead));
    for (int k = 0; k < 5; ++k)
        times += FormatFixed(result.timePoints[k], timeWidths[k], 0);
    lines.push_back(times);
    lines.push_back(Line(5) + Dashes(57));
    for (int j = 0; j < 3; ++j) {
        std::string row =
            Line(6) + kRowLabels[j] + FormatFixed(result.probabilityTable[0][j], 12, 5);
        // The time point is the first index and the row the second, and j is not reversed here as
        // it is in the totals above.
        for (int k = 1; k < 5; ++k)
            row += FormatFixed(result.probabilityTable[k][j], 9, 5);
        lines.push_back(row);
    }
    lines.push_back(Line(5) + Dashes(57));
    return lines;
}

std::optional<RuntimeError> WriteReport(OutputSink& sink, const ReportData& data) {
    for (const std::string& line : ReportLines(data)) {
        if (auto failure = sink.WriteLine(line)) {
            // Replaces whatever location the sink reported, so a failure here names the report
            // step.
            failure->location = kWriteLocation;
            return failure;
        }
    }
    // Close can fail after every line was accepted, so its result counts too; after a failed line
    // it is not called.
    if (auto failure = sink.Close()) {
        failure->location = kWriteLocation;
        return failure;
    }
    return std::nullopt;
}

}  // namespace relcalc

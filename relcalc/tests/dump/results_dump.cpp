// Every result of relcalc's computation and the 41 report lines for seeded
// random units, as plain text: two builds compute the same exactly when their
// outputs are equal byte for byte. Usage: relcalc_results_dump [UNITS [SEED]]
// (5000 units and seed 1 by default).

#include <cstdint>
#include <string>

#include "core/catalogue.h"
#include "core/reliability.h"
#include "core/tokens.h"
#include "dialogue/helptext.h"
#include "dialogue/report.h"
#include "suite/dump.h"
#include "suite/seeded.h"

namespace {

using relcalc::ElementCatalogue;

// A typed real as the dialogue reads it: `whole` and `thousandths` written
// out in decimal, read through the token rules.
double Typed(std::int64_t whole, std::int64_t thousandths) {
    std::string text = std::to_string(whole);
    if (thousandths >= 0) {
        const std::string digits = std::to_string(1000 + thousandths);
        text += '.';
        text += digits.substr(1);
    }
    return *relcalc::ParseRealToken(text);
}

// The entry of one type: no group, or a few groups, now and then one that
// takes elements away again.
void EnterType(suite::Seeded& random, ElementCatalogue& catalogue, int row) {
    relcalc::BeginEntry(catalogue, row);
    if (random.Chance(20)) return;
    const std::int64_t groups = random.Integer(1, 4);
    for (std::int64_t g = 0; g < groups; ++g) {
        const std::int16_t count = relcalc::CatalogueRow(catalogue, row).count;
        // Mostly units of a realistic size, now and then a very large one.
        auto n = static_cast<std::int16_t>(random.Integer(1, random.Chance(10) ? 2000 : 60));
        if (count > 0 && random.Chance(5)) n = static_cast<std::int16_t>(-random.Integer(1, count));
        if (!relcalc::AddGroupCount(catalogue, row, n) || relcalc::IsFixedLoad(row)) continue;
        const auto limit = static_cast<std::int64_t>(relcalc::MaxLoadFactor(row) * 1000 + 0.5);
        relcalc::AddGroupLoad(catalogue, row, n, Typed(0, random.Integer(100, limit)));
    }
}

double OperatingTime(suite::Seeded& random) {
    if (random.Chance(5)) return Typed(0, 500);
    if (random.Chance(30)) return Typed(random.Integer(1, 100000), -1);
    if (random.Chance(50)) return Typed(random.Integer(1, 5000), -1);
    const std::int64_t whole = random.Integer(0, 99999);
    return Typed(whole, random.Integer(1, 999));
}

void AppendLine(std::string& out, const char* name, double value) {
    out += name;
    out += ' ';
    suite::AppendExact(out, value);
    out += '\n';
}

template <std::size_t N>
void AppendLine(std::string& out, const char* name, const std::array<double, N>& values) {
    for (double value : values)
        AppendLine(out, name, value);
}

void DumpUnit(suite::Seeded& random, std::uint64_t unit, std::string& out) {
    ElementCatalogue catalogue;
    relcalc::InitCatalogue(catalogue);
    for (int row = 1; row <= relcalc::ElementTypeCount; ++row)
        EnterType(random, catalogue, row);
    const auto Ts = static_cast<std::int16_t>(random.Integer(40, 60));
    const auto Tp = static_cast<std::int16_t>(random.Integer(5, 35));
    const double T = OperatingTime(random);
    const relcalc::ReliabilityResult result = relcalc::ComputeReliability(catalogue, Ts, Tp, T);

    out += "unit " + std::to_string(unit) + " Ts " + std::to_string(Ts) + " Tp " +
           std::to_string(Tp) + " zone " + std::to_string(result.zoneTemp) + '\n';
    AppendLine(out, "T", T);
    for (const relcalc::ElementType& type : catalogue) {
        out += "count " + std::to_string(type.count) + '\n';
        AppendLine(out, "load", type.loadFactor);
        AppendLine(out, "rate", type.failureRate);
    }
    AppendLine(out, "total", result.totalRate);
    AppendLine(out, "mtbf", result.mtbf);
    AppendLine(out, "P", result.probability);
    AppendLine(out, "time", result.timePoints);
    for (const auto& row : result.probabilityTable)
        AppendLine(out, "table", row);

    const std::string performer = "UNIT " + std::to_string(unit);
    const relcalc::ReportData report{relcalc::TitleLine(),
                                     performer,
                                     Ts,
                                     Tp,
                                     catalogue,
                                     result,
                                     relcalc::ReportDate{2024, 5, 17, 5}};
    for (const std::string& line : relcalc::ReportLines(report)) {
        out += line;
        out += '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    const suite::DumpArguments arguments = suite::ParseDumpArguments(argc, argv, 5000);
    suite::Seeded random(arguments.seed);
    std::string out;
    for (std::uint64_t unit = 0; unit < arguments.count; ++unit) {
        DumpUnit(random, unit, out);
        if (out.size() > (1u << 20)) suite::Flush(out);
    }
    suite::FinishDump(out);
    return 0;
}

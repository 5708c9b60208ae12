// termavik's nine results and their lines for seeded random records, as
// plain text: two builds compute the same exactly when their outputs are
// equal byte for byte. Usage: termavik_results_dump [RECORDS [SEED]] (20000
// records and seed 1 by default).

#include <cmath>
#include <cstdint>
#include <string>

#include "core/resultlines.h"
#include "core/results.h"
#include "core/sourcedata.h"
#include "suite/dump.h"
#include "suite/seeded.h"

namespace {

// A figure of realistic size in [lo, hi); now and then zero, negative, or of
// any magnitude a double has (scaled by a power of two, exactly).
double Figure(suite::Seeded& random, double lo, double hi) {
    if (random.Chance(3)) return 0;
    double value = random.Between(lo, hi);
    if (random.Chance(3)) {
        const double significand = random.Between(1, 2);
        value = std::ldexp(significand, static_cast<int>(random.Integer(-1000, 1000)));
    }
    return random.Chance(3) ? -value : value;
}

termavik::SourceData RandomRecord(suite::Seeded& random) {
    termavik::SourceData d = termavik::DefaultSourceData();
    d.m_b = Figure(random, 0.001, 0.05);
    d.m_Lx = Figure(random, 0.05, 2);
    d.m_Ly = Figure(random, 0.05, 2);
    d.m_Lz = Figure(random, 0.05, 2);
    d.m_nBoards = static_cast<std::int32_t>(random.Chance(2) ? random.Integer(INT32_MIN, INT32_MAX)
                                                             : random.Integer(1, 30));
    d.m_lx = Figure(random, 0.02, 1);
    d.m_ly = Figure(random, 0.02, 1);
    d.m_boardThickness = Figure(random, 0.0005, 0.005);
    d.m_caseThickness = Figure(random, 0.0005, 0.01);
    d.m_caseType = static_cast<std::int32_t>(random.Integer(-1, 1));
    d.m_Vg1 = Figure(random, 0, 0.05);
    d.m_Vg2 = Figure(random, 0, 0.05);
    d.m_Vgn = Figure(random, 0, 0.05);
    d.m_holesArea = Figure(random, 0, 0.2);
    // The ambient temperature: now and then the -273 that makes beta infinite.
    d.m_tc = random.Chance(2) ? -273 : Figure(random, -60, 100);
    return d;
}

}  // namespace

int main(int argc, char** argv) {
    const suite::DumpArguments arguments = suite::ParseDumpArguments(argc, argv, 20000);
    suite::Seeded random(arguments.seed);
    std::string out;
    for (std::uint64_t record = 0; record < arguments.count; ++record) {
        const termavik::ThermalResults results = termavik::ComputeResults(RandomRecord(random));
        out += "record " + std::to_string(record) + '\n';
        for (double value : {results.Skc, results.lz, results.Sz, results.Skv, results.sigmaKc,
                             results.tz, results.tm1, results.tm2, results.beta}) {
            suite::AppendExact(out, value);
            out += '\n';
        }
        for (const termavik::ResultLine& line : termavik::FormResultLines(results)) {
            out += std::to_string(line.x) + ' ' + std::to_string(line.y) + ' ' + line.text + '\n';
        }
        if (out.size() > (1u << 20)) suite::Flush(out);
    }
    suite::FinishDump(out);
    return 0;
}

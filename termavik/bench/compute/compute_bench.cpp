#include <benchmark/benchmark.h>

#include <limits>

#include "core/drawresults.h"

namespace termavik {
namespace {

// The work of one repaint: the nine results and their lines. Target: < 2 us.
void BM_ComputeAndFormat(benchmark::State& state, SourceData rec) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(rec);
        ResultLines lines = FormResultLines(ComputeResults(rec));
        benchmark::DoNotOptimize(lines);
    }
}

SourceData Perforated() {
    SourceData d = DefaultSourceData();
    d.m_caseType = 1;
    return d;
}

// The longest lines there are: a value near the top of the double range.
SourceData Huge() {
    SourceData d = DefaultSourceData();
    d.m_lx = d.m_ly = 1;
    d.m_Vgn = std::numeric_limits<double>::max() / 2;
    return d;
}

struct CountingDC {
    std::size_t bytes = 0;
    void TextOut(int, int, std::string_view text) { bytes += text.size(); }
};

void BM_DrawResults(benchmark::State& state) {
    const SourceData rec = DefaultSourceData();
    CountingDC dc;
    for (auto _ : state)
        DrawResults(rec, dc);
    benchmark::DoNotOptimize(dc.bytes);
}

BENCHMARK_CAPTURE(BM_ComputeAndFormat, sealed_defaults, DefaultSourceData());
BENCHMARK_CAPTURE(BM_ComputeAndFormat, perforated_defaults, Perforated());
BENCHMARK_CAPTURE(BM_ComputeAndFormat, huge_value, Huge());
BENCHMARK(BM_DrawResults);

}  // namespace
}  // namespace termavik

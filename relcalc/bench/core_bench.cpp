// Cost of the computation and of the field rules on the worked example's
// figures, and of the real token rule. Targets: ComputeReliability under 1 us,
// each field rule under 300 ns, a typed real under 300 ns, and a token of any
// length in time linear in its length.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/catalogue.h"
#include "core/fields.h"
#include "core/reliability.h"
#include "core/tokens.h"

namespace relcalc {
namespace {

ElementCatalogue WorkedExample() {
    ElementCatalogue catalogue;
    InitCatalogue(catalogue);
    for (int row = 1; row <= ElementTypeCount; ++row) {
        BeginEntry(catalogue, row);
        AddGroupCount(catalogue, row, 0);
    }
    AddGroupCount(catalogue, 1, 12);
    AddGroupLoad(catalogue, 1, 12, 0.5);
    AddGroupCount(catalogue, 1, 8);
    AddGroupLoad(catalogue, 1, 8, 0.7);
    AddGroupCount(catalogue, 2, 40);
    AddGroupLoad(catalogue, 2, 40, 0.3);
    AddGroupCount(catalogue, 6, 10);
    AddGroupLoad(catalogue, 6, 10, 0.4);
    AddGroupCount(catalogue, 10, 150);
    return catalogue;
}

void BM_ComputeReliability(benchmark::State& state) {
    ElementCatalogue catalogue = WorkedExample();
    for (auto _ : state) {
        benchmark::DoNotOptimize(catalogue);
        ReliabilityResult result = ComputeReliability(catalogue, 50, 20, 1000);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ComputeReliability);

void BM_FormatInt(benchmark::State& state) {
    long long value = 32767;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(FormatInt(value, 6));
    }
}
BENCHMARK(BM_FormatInt);

// The report's widest fixed fields: a probability with 9 decimals and a mean
// time between failures with none.
void BM_FormatFixed(benchmark::State& state) {
    double value = state.range(0) == 9 ? 0.998362952 : 610356.2;
    const int decimals = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(FormatFixed(value, 10, decimals));
    }
}
BENCHMARK(BM_FormatFixed)->Arg(9)->Arg(0);

void BM_FormatSci(benchmark::State& state) {
    double value = 1.6384e-6;
    const int width = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(FormatSci(value, width));
    }
}
BENCHMARK(BM_FormatSci)->Arg(10)->Arg(11);

// A typed time (argument 0), and tokens of n digits far beyond a typed line:
// "0.000...01e<n>", whose value 0.1 is decided on the exact power of ten.
void BM_ParseRealToken(benchmark::State& state) {
    const auto digits = static_cast<std::size_t>(state.range(0));
    const std::string token =
        digits == 0 ? "1000.5" : "0." + std::string(digits, '0') + "1e" + std::to_string(digits);
    for (auto _ : state) {
        benchmark::DoNotOptimize(token.data());
        benchmark::DoNotOptimize(ParseRealToken(token));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(token.size()));
}
BENCHMARK(BM_ParseRealToken)->Arg(0)->Arg(126)->Arg(100000);

}  // namespace
}  // namespace relcalc

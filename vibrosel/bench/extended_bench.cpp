// The software Extended beside the processor's x87 format, in one run: the
// whole computation from the six texts (the defaults, and a cycle of varied
// realistic figures) on each, then single operations on each. The ratio of
// the two computations is the cost of having the same bits everywhere.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/extended.h"
#include "core/isolation_steps.h"
#include "tests/support/native_extended.h"

namespace {

using vibrosel::Extended;
using vibrosel_test::Native;

// Adding up the scaled results gives each one a use; the total goes to DoNotOptimize after the
// loop, so the compiler can't drop the work as dead.
struct Discard : vibrosel::ResultSink {
    void Hand(vibrosel::Result, vibrosel::Fixed4 value) override { sum += value.scaled; }
    std::int64_t sum = 0;
};

// 64 sets of figures near the defaults, the same for both number types.
std::vector<vibrosel::TextSource> VariedSources() {
    // The fixed seed makes every call build the same list, so the software and native timings can
    // be compared.
    std::mt19937_64 random(5);
    // Gives a figure from `from` to from + span - 1 in ten-thousandths: figure(10'000, 2'000'000)
    // lies between 1 and 200.9999. Every lower bound used is above zero, so no set holds a zero or
    // negative figure.
    auto figure = [&](std::uint64_t from, std::uint64_t span) {
        auto scaled = static_cast<std::int64_t>(from + random() % span);
        return vibrosel::FormatFixed4(vibrosel::Fixed4{scaled}, ",");
    };
    std::vector<vibrosel::TextSource> sources;
    for (int i = 0; i < 64; ++i)
        sources.emplace_back(std::array<std::string, 6>{
            figure(10'000, 2'000'000), figure(500'000, 3'000'000), figure(500'000, 3'000'000),
            figure(10'000, 1'000'000), figure(10'000, 5'000'000), figure(1'000, 300'000)});
    return sources;
}

template <class Number>
void Defaults(benchmark::State& state) {
    // The source is built before the timed loop, so its construction is not measured.
    vibrosel::TextSource source({"25", "150", "120", "32,3", "30", "10"});
    Discard sink;
    for (auto _ : state) {
        auto failure = vibrosel::steps::ComputeWith<Number>(source, sink, ",");
        benchmark::DoNotOptimize(failure);
    }
    benchmark::DoNotOptimize(sink.sum);
}
BENCHMARK(Defaults<Extended>)->Name("Computation/defaults/software");
BENCHMARK(Defaults<Native>)->Name("Computation/defaults/native");

template <class Number>
void Varied(benchmark::State& state) {
    std::vector<vibrosel::TextSource> sources = VariedSources();
    Discard sink;
    // The index runs on through the iterations and wraps at the list's length: iteration 64 takes
    // set 0 again.
    std::size_t i = 0;
    for (auto _ : state) {
        auto failure =
            vibrosel::steps::ComputeWith<Number>(sources[i++ % sources.size()], sink, ",");
        benchmark::DoNotOptimize(failure);
    }
    benchmark::DoNotOptimize(sink.sum);
}
BENCHMARK(Varied<Extended>)->Name("Computation/varied/software");
BENCHMARK(Varied<Native>)->Name("Computation/varied/native");

// Operands like the computation's: scaled figures and products of them.
template <class Number>
std::vector<Number> Operands() {
    // The first factor is shifted down by 1 to 40 places, which clears its top bit, so the cast
    // never gives a negative number and Sqrt never meets one.
    std::mt19937_64 random(9);
    std::vector<Number> values;
    for (int i = 0; i < 256; ++i)
        values.push_back(Number(static_cast<std::int64_t>(random() >> (random() % 40 + 1))) *
                         Number(static_cast<std::int64_t>(random() % 100'000 + 1)));
    return values;
}

// Op is fixed at compile time, so the timed loop holds no choice between operations. The numbers
// in the registrations below must match the tests in the loop.
template <class Number, int Op>
void Operation(benchmark::State& state) {
    const std::vector<Number> values = Operands<Number>();
    std::size_t i = 0;
    for (auto _ : state) {
        // Each operand is paired with its neighbour, and index 255 with index 0. The 256 is the
        // length of the list from Operands and must change with it.
        const Number a = values[i % 256], b = values[(i + 1) % 256];
        ++i;
        Number r;
        if constexpr (Op == 0) r = a + b;
        if constexpr (Op == 1) r = a - b;
        if constexpr (Op == 2) r = a * b;
        if constexpr (Op == 3) r = a / b;
        if constexpr (Op == 4) r = Sqrt(a);
        // Dividing by 7 first makes fractions for RoundToInteger to work on; the time covers both
        // steps.
        if constexpr (Op == 5) r = RoundToInteger(a / 7);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(Operation<Extended, 0>)->Name("Operation/add/software");
BENCHMARK(Operation<Native, 0>)->Name("Operation/add/native");
BENCHMARK(Operation<Extended, 1>)->Name("Operation/sub/software");
BENCHMARK(Operation<Native, 1>)->Name("Operation/sub/native");
BENCHMARK(Operation<Extended, 2>)->Name("Operation/mul/software");
BENCHMARK(Operation<Native, 2>)->Name("Operation/mul/native");
BENCHMARK(Operation<Extended, 3>)->Name("Operation/div/software");
BENCHMARK(Operation<Native, 3>)->Name("Operation/div/native");
BENCHMARK(Operation<Extended, 4>)->Name("Operation/sqrt/software");
BENCHMARK(Operation<Native, 4>)->Name("Operation/sqrt/native");
BENCHMARK(Operation<Extended, 5>)->Name("Operation/div_and_round/software");
BENCHMARK(Operation<Native, 5>)->Name("Operation/div_and_round/native");

}  // namespace

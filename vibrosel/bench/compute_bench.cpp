// The whole computation from the six texts: reading, ten steps, writing
// nothing but handing the nine results over.
#include <benchmark/benchmark.h>

#include "core/isolation.h"

namespace {

struct Discard : vibrosel::ResultSink {
    void Hand(vibrosel::Result, vibrosel::Fixed4 value) override { sum += value.scaled; }
    std::int64_t sum = 0;
};

// The same with the results written as the window writes them.
struct Format : vibrosel::ResultSink {
    void Hand(vibrosel::Result, vibrosel::Fixed4 value) override {
        text = vibrosel::FormatFixed4(value, ",");
        sum += value.scaled;
    }
    std::string text;
    std::int64_t sum = 0;
};

template <class Sink>
void Compute(benchmark::State& state) {
    vibrosel::TextSource source({"25", "150", "120", "32,3", "30", "10"});
    Sink sink;
    for (auto _ : state) {
        auto failure = vibrosel::ComputeIsolation(source, sink, ",");
        benchmark::DoNotOptimize(failure);
    }
    benchmark::DoNotOptimize(sink.sum);
}
BENCHMARK(Compute<Discard>)->Name("ComputeFromSixTexts");
BENCHMARK(Compute<Format>)->Name("ComputeAndWriteResults");

}  // namespace

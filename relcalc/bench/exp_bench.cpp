// The exponential of the reliability core against GNU MPFR over many
// arguments (10^8 unless a count is given), on several threads: it prints
// the mismatches (0 expected), how often the quick step left the rounding
// to the accurate one, and the time per call of Exp and of the C library's
// exp. Run on demand: relcalc_exp_bench [count] [threads].

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "core/exp.h"
#include "exp_reference.h"

namespace {

struct Tally {
    std::uint64_t mismatches = 0;
    std::uint64_t undecided = 0;  // left to the accurate step
};

void Check(std::uint64_t seed, std::uint64_t count, Tally& tally) {
    relcalc::testing::ReferenceExp reference;
    relcalc::testing::ExpArguments arguments(seed);
    for (std::uint64_t i = 0; i < count; ++i) {
        const double x = arguments.Next();
        const double got = relcalc::Exp(x);
        const double want = reference(x);
        if (std::bit_cast<std::uint64_t>(got) != std::bit_cast<std::uint64_t>(want)) {
            ++tally.mismatches;
            std::printf("mismatch: Exp(%a) = %a, not %a\n", x, got, want);
        }
        double quick = 0;
        if (x >= -746 && x <= 710 && !relcalc::exp_detail::ExpQuick(x, quick)) ++tally.undecided;
    }
}

template <typename F>
double NanosecondsPerCall(F f) {
    relcalc::testing::ExpArguments arguments(99);
    std::vector<double> xs(1'000'000);
    for (double& x : xs)
        x = -std::fmod(std::fabs(arguments.Next()), 746.0);
    volatile double sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 10; ++round) {
        double sum = 0;
        for (const double x : xs)
            sum += f(x);
        sink = sink + sum;
    }
    const std::chrono::duration<double, std::nano> elapsed =
        std::chrono::steady_clock::now() - start;
    return elapsed.count() / (10.0 * static_cast<double>(xs.size()));
}

}  // namespace

int main(int argc, char** argv) {
    const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100'000'000;
    const unsigned threads = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 6;
    std::vector<Tally> tallies(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        const std::uint64_t share = count / threads + (t < count % threads ? 1 : 0);
        workers.emplace_back(Check, 1000 + t, share, std::ref(tallies[t]));
    }
    Tally total;
    for (unsigned t = 0; t < threads; ++t) {
        workers[t].join();
        total.mismatches += tallies[t].mismatches;
        total.undecided += tallies[t].undecided;
    }
    std::printf("%llu arguments: %llu mismatches, %llu left to the accurate step\n",
                static_cast<unsigned long long>(count),
                static_cast<unsigned long long>(total.mismatches),
                static_cast<unsigned long long>(total.undecided));
    std::printf("Exp %.1f ns per call, std::exp %.1f ns per call (-746 <= x <= 0)\n",
                NanosecondsPerCall([](double x) { return relcalc::Exp(x); }),
                NanosecondsPerCall([](double x) { return std::exp(x); }));
    return total.mismatches == 0 ? 0 : 1;
}

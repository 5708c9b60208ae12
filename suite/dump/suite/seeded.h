#pragma once

// Seeded random figures for the result dumps: the same sequence from the same
// seed on every compiler, library and machine. The standard library's
// distributions are not specified bit for bit, so the figures are formed here
// from the raw 64-bit words of SplitMix64 with exact operations only. Draw
// at most once among the arguments of a call: the order in which arguments
// are evaluated is left to the compiler, and GCC's differs between x86-64
// and aarch64.

#include <cstdint>

namespace suite {

class Seeded {
  public:
    explicit Seeded(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1), a multiple of 2^-53: exact.
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

    // Uniform in [lo, hi); one product and one sum, each rounded once.
    double Between(double lo, double hi) {
        const double scaled = Unit() * (hi - lo);
        return lo + scaled;
    }

    // Uniform in [lo, hi], lo <= hi (the small bias of the remainder does not matter here).
    std::int64_t Integer(std::int64_t lo, std::int64_t hi) {
        const auto span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
        const std::uint64_t offset = span == 0 ? Next() : Next() % span;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + offset);
    }

    // True in `percent` of the calls.
    bool Chance(int percent) { return Integer(0, 99) < percent; }

  private:
    std::uint64_t state_;
};

}  // namespace suite

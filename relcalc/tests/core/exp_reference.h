#pragma once

// What the exponential is checked against: GNU MPFR's exp rounded to the
// nearest double (subnormals included), and a reproducible stream of
// arguments over the whole range the computation can reach. Shared by the
// differential test and the benchmark under relcalc/bench.

#include <mpfr.h>

#include <cstdint>
#include <cstring>

namespace relcalc::testing {

// MPFR with the double's exponent range, for one thread; the previous range
// comes back when it goes.
class ReferenceExp {
  public:
    ReferenceExp() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(-1073);  // 2^-1074 = 0.5 * 2^-1073, the least subnormal
        mpfr_set_emax(1024);
        mpfr_init2(x_, 53);
        mpfr_init2(y_, 53);
    }
    ~ReferenceExp() {
        mpfr_clear(x_);
        mpfr_clear(y_);
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
        mpfr_free_cache();
    }
    ReferenceExp(const ReferenceExp&) = delete;
    ReferenceExp& operator=(const ReferenceExp&) = delete;

    double operator()(double x) {
        mpfr_set_d(x_, x, MPFR_RNDN);
        const int inexact = mpfr_exp(y_, x_, MPFR_RNDN);
        mpfr_subnormalize(y_, inexact, MPFR_RNDN);
        return mpfr_get_d(y_, MPFR_RNDN);
    }

  private:
    mpfr_exp_t emin_, emax_;
    mpfr_t x_, y_;
};

// Arguments by turns: uniform over what e^x can be for x <= 0 (-746 to 0);
// negative doubles of every magnitude (random exponent and significand,
// subnormals included, many below -746); the underflow range (-746 to
// -707); and positive ones up to overflow, so that the whole range is seen.
class ExpArguments {
  public:
    explicit ExpArguments(std::uint64_t seed) : state_(seed) {}

    double Next() {
        const std::uint64_t bits = Random();
        const double unit = static_cast<double>(bits >> 11) * 0x1p-53;  // [0, 1)
        switch (count_++ % 4) {
            case 0:
                return -746 * unit;
            case 1: {
                const std::uint64_t exponent = (bits >> 52) % 1033;  // magnitudes below 2^10
                return Bits((std::uint64_t{1} << 63) | (exponent << 52) | (Random() >> 12));
            }
            case 2:
                return -707 - 39 * unit;
            default:
                return 710 * unit;
        }
    }

  private:
    std::uint64_t Random() {  // splitmix64
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }
    static double Bits(std::uint64_t b) {
        double d;
        static_assert(sizeof d == sizeof b);
        std::memcpy(&d, &b, sizeof d);
        return d;
    }

    std::uint64_t state_;
    std::uint64_t count_ = 0;
};

}  // namespace relcalc::testing

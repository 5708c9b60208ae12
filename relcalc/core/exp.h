#pragma once

// The exponential function of the reliability core. The C libraries' exp
// differs by one last place between them (glibc with and without the FMA
// path, musl in the browser edition), so the probabilities would depend on
// the processor and the library. This one is correctly rounded to the
// nearest double, and it is written in plain double arithmetic (error-free
// sums and Dekker products, no fused multiply-add, constants computed
// exactly beforehand), so that it gives the same bits on every machine. It
// is built with -ffp-contract=off, which keeps the compiler from fusing its
// products.

namespace relcalc {

// e^x rounded to the nearest double, for every double x: NaN for NaN, 0 for
// -inf and for results below half the least subnormal, +inf past the
// largest double, 1 for 0.
double Exp(double x);

namespace exp_detail {

// The two steps of Exp, for tests and the benchmark. ExpQuick evaluates
// e^x to about 74 bits (with a table of 2^(j/64)) and gives false where
// that cannot decide the rounding; ExpAccurate evaluates it to about 150
// bits (a Taylor series in sums of three doubles) and always decides. Both
// take finite x from -746 to 710 only.
bool ExpQuick(double x, double& result);
double ExpAccurate(double x);

}  // namespace exp_detail
}  // namespace relcalc

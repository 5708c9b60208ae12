#include "core/exp.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace relcalc {
namespace {

// A value as an unevaluated sum of doubles, largest part first.
struct Two {
    double hi, lo;
};
struct Three {
    double a0, a1, a2;
};

// ln 2 as a sum of four doubles (about 200 bits); the first has 41
// significant bits, so that k * kLn2[0] is exact for |k| < 2^11.
constexpr double kLn2[4] = {0x1.62e42fefa38p-1, 0x1.ef35793c7673p-45, 0x1.f97b57a079a19p-103,
                            0x1.9ca62d8b62834p-158};
constexpr double kInvLn2 = 0x1.71547652b82fep+0;

// The quick step works with x = (64k + j) ln(2)/64 + r, |r| <= ln(2)/128:
// ln(2)/64 as three doubles (the first with 36 significant bits, below the
// true value, so that n * kLn2By64[0] is exact for |n| < 2^17), and 2^(j/64)
// as two doubles each (about 106 bits).
constexpr double kLn2By64[3] = {0x1.62e42fefap-7, 0x1.cf79abc9e3b3ap-46, -0x1.ff0342542fc33p-100};
constexpr double k64ByLn2 = 0x1.71547652b82fep+6;
constexpr Two kExp2[64] = {
    {0x1p+0, 0.0},                                   // 2^(0/64)
    {0x1.02c9a3e778061p+0, -0x1.19083535b085dp-56},  // 2^(1/64)
    {0x1.059b0d3158574p+0, 0x1.d73e2a475b465p-55},   // 2^(2/64)
    {0x1.0874518759bc8p+0, 0x1.186be4bb284ffp-57},   // 2^(3/64)
    {0x1.0b5586cf9890fp+0, 0x1.8a62e4adc610bp-54},   // 2^(4/64)
    {0x1.0e3ec32d3d1a2p+0, 0x1.03a1727c57b53p-59},   // 2^(5/64)
    {0x1.11301d0125b51p+0, -0x1.6c51039449b3ap-54},  // 2^(6/64)
    {0x1.1429aaea92de0p+0, -0x1.32fbf9af1369ep-54},  // 2^(7/64)
    {0x1.172b83c7d517bp+0, -0x1.19041b9d78a76p-55},  // 2^(8/64)
    {0x1.1a35beb6fcb75p+0, 0x1.e5b4c7b4968e4p-55},   // 2^(9/64)
    {0x1.1d4873168b9aap+0, 0x1.e016e00a2643cp-54},   // 2^(10/64)
    {0x1.2063b88628cd6p+0, 0x1.dc775814a8495p-55},   // 2^(11/64)
    {0x1.2387a6e756238p+0, 0x1.9b07eb6c70573p-54},   // 2^(12/64)
    {0x1.26b4565e27cddp+0, 0x1.2bd339940e9d9p-55},   // 2^(13/64)
    {0x1.29e9df51fdee1p+0, 0x1.612e8afad1255p-55},   // 2^(14/64)
    {0x1.2d285a6e4030bp+0, 0x1.0024754db41d5p-54},   // 2^(15/64)
    {0x1.306fe0a31b715p+0, 0x1.6f46ad23182e4p-55},   // 2^(16/64)
    {0x1.33c08b26416ffp+0, 0x1.32721843659a6p-54},   // 2^(17/64)
    {0x1.371a7373aa9cbp+0, -0x1.63aeabf42eae2p-54},  // 2^(18/64)
    {0x1.3a7db34e59ff7p+0, -0x1.5e436d661f5e3p-56},  // 2^(19/64)
    {0x1.3dea64c123422p+0, 0x1.ada0911f09ebcp-55},   // 2^(20/64)
    {0x1.4160a21f72e2ap+0, -0x1.ef3691c309278p-58},  // 2^(21/64)
    {0x1.44e086061892dp+0, 0x1.89b7a04ef80d0p-59},   // 2^(22/64)
    {0x1.486a2b5c13cd0p+0, 0x1.3c1a3b69062f0p-56},   // 2^(23/64)
    {0x1.4bfdad5362a27p+0, 0x1.d4397afec42e2p-56},   // 2^(24/64)
    {0x1.4f9b2769d2ca7p+0, -0x1.4b309d25957e3p-54},  // 2^(25/64)
    {0x1.5342b569d4f82p+0, -0x1.07abe1db13cadp-55},  // 2^(26/64)
    {0x1.56f4736b527dap+0, 0x1.9bb2c011d93adp-54},   // 2^(27/64)
    {0x1.5ab07dd485429p+0, 0x1.6324c054647adp-54},   // 2^(28/64)
    {0x1.5e76f15ad2148p+0, 0x1.ba6f93080e65ep-54},   // 2^(29/64)
    {0x1.6247eb03a5585p+0, -0x1.383c17e40b497p-54},  // 2^(30/64)
    {0x1.6623882552225p+0, -0x1.bb60987591c34p-54},  // 2^(31/64)
    {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54},  // 2^(32/64)
    {0x1.6dfb23c651a2fp+0, -0x1.bbe3a683c88abp-57},  // 2^(33/64)
    {0x1.71f75e8ec5f74p+0, -0x1.16e4786887a99p-55},  // 2^(34/64)
    {0x1.75feb564267c9p+0, -0x1.0245957316dd3p-54},  // 2^(35/64)
    {0x1.7a11473eb0187p+0, -0x1.41577ee04992fp-55},  // 2^(36/64)
    {0x1.7e2f336cf4e62p+0, 0x1.05d02ba15797ep-56},   // 2^(37/64)
    {0x1.82589994cce13p+0, -0x1.d4c1dd41532d8p-54},  // 2^(38/64)
    {0x1.868d99b4492edp+0, -0x1.fc6f89bd4f6bap-54},  // 2^(39/64)
    {0x1.8ace5422aa0dbp+0, 0x1.6e9f156864b27p-54},   // 2^(40/64)
    {0x1.8f1ae99157736p+0, 0x1.5cc13a2e3976cp-55},   // 2^(41/64)
    {0x1.93737b0cdc5e5p+0, -0x1.75fc781b57ebcp-57},  // 2^(42/64)
    {0x1.97d829fde4e50p+0, -0x1.d185b7c1b85d1p-54},  // 2^(43/64)
    {0x1.9c49182a3f090p+0, 0x1.c7c46b071f2bep-56},   // 2^(44/64)
    {0x1.a0c667b5de565p+0, -0x1.359495d1cd533p-54},  // 2^(45/64)
    {0x1.a5503b23e255dp+0, -0x1.d2f6edb8d41e1p-54},  // 2^(46/64)
    {0x1.a9e6b5579fdbfp+0, 0x1.0fac90ef7fd31p-54},   // 2^(47/64)
    {0x1.ae89f995ad3adp+0, 0x1.7a1cd345dcc81p-54},   // 2^(48/64)
    {0x1.b33a2b84f15fbp+0, -0x1.2805e3084d708p-57},  // 2^(49/64)
    {0x1.b7f76f2fb5e47p+0, -0x1.5584f7e54ac3bp-56},  // 2^(50/64)
    {0x1.bcc1e904bc1d2p+0, 0x1.23dd07a2d9e84p-55},   // 2^(51/64)
    {0x1.c199bdd85529cp+0, 0x1.11065895048ddp-55},   // 2^(52/64)
    {0x1.c67f12e57d14bp+0, 0x1.2884dff483cadp-54},   // 2^(53/64)
    {0x1.cb720dcef9069p+0, 0x1.503cbd1e949dbp-56},   // 2^(54/64)
    {0x1.d072d4a07897cp+0, -0x1.cbc3743797a9cp-54},  // 2^(55/64)
    {0x1.d5818dcfba487p+0, 0x1.2ed02d75b3707p-55},   // 2^(56/64)
    {0x1.da9e603db3285p+0, 0x1.c2300696db532p-54},   // 2^(57/64)
    {0x1.dfc97337b9b5fp+0, -0x1.1a5cd4f184b5cp-54},  // 2^(58/64)
    {0x1.e502ee78b3ff6p+0, 0x1.39e8980a9cc8fp-55},   // 2^(59/64)
    {0x1.ea4afa2a490dap+0, -0x1.e9c23179c2893p-54},  // 2^(60/64)
    {0x1.efa1bee615a27p+0, 0x1.dc7f486a4b6b0p-54},   // 2^(61/64)
    {0x1.f50765b6e4540p+0, 0x1.9d3e12dd8a18bp-54},   // 2^(62/64)
    {0x1.fa7c1819e90d8p+0, 0x1.74853f3a5931ep-55},   // 2^(63/64)
};

// 1/n! as sums of three doubles, each the nearest double to what the ones
// before it leave (about 160 bits), for the Taylor series of e^r.
constexpr Three kInvFactorial[] = {
    {0x1p+0, 0.0, 0.0},                                                         // 1/0!
    {0x1p+0, 0.0, 0.0},                                                         // 1/1!
    {0x1p-1, 0.0, 0.0},                                                         // 1/2!
    {0x1.5555555555555p-3, 0x1.5555555555555p-57, 0x1.5555555555555p-111},      // 1/3!
    {0x1.5555555555555p-5, 0x1.5555555555555p-59, 0x1.5555555555555p-113},      // 1/4!
    {0x1.1111111111111p-7, 0x1.1111111111111p-63, 0x1.1111111111111p-119},      // 1/5!
    {0x1.6c16c16c16c17p-10, -0x1.f49f49f49f49fp-65, -0x1.27d27d27d27d2p-119},   // 1/6!
    {0x1.a01a01a01a01ap-13, 0x1.a01a01a01a01ap-73, 0x1.a01a01a01a01ap-133},     // 1/7!
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76, 0x1.a01a01a01a01ap-136},     // 1/8!
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73, 0x1.71de3a556c734p-127},    // 1/9!
    {0x1.27e4fb7789f5cp-22, 0x1.cbbc05b4fa99ap-76, -0x1.c6d278883e8f5p-132},    // 1/10!
    {0x1.ae64567f544e4p-26, -0x1.c062e06d1f209p-80, 0x1.c7880adcbc46ep-136},    // 1/11!
    {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83, 0x1.2fb0073dd2d9ep-139},    // 1/12!
    {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87, -0x1.7b2c4c8a840bcp-141},    // 1/13!
    {0x1.93974a8c07c9dp-37, 0x1.05d6f8a2efd1fp-92, 0x1.3aa3346236a5dp-147},     // 1/14!
    {0x1.ae7f3e733b81fp-41, 0x1.1d8656b0ee8cbp-97, -0x1.6e142a138f825p-157},    // 1/15!
    {0x1.ae7f3e733b81fp-45, 0x1.1d8656b0ee8cbp-101, -0x1.6e142a138f825p-161},   // 1/16!
    {0x1.952c77030ad4ap-49, 0x1.ac981465ddc6cp-103, -0x1.588b72e53bc5fp-165},   // 1/17!
    {0x1.6827863b97d97p-53, 0x1.eec01221a8b0bp-107, -0x1.568798662118bp-161},   // 1/18!
    {0x1.2f49b46814157p-57, 0x1.2650f61dbdcb4p-112, -0x1.69502917cbf3bp-166},   // 1/19!
    {0x1.e542ba4020225p-62, 0x1.ea72b4afe3c2fp-120, -0x1.44020dfd65c8cp-174},   // 1/20!
    {0x1.71b8ef6dcf572p-66, -0x1.d043ae40c4647p-120, 0x1.486121e81d5fep-176},   // 1/21!
    {0x1.0ce396db7f853p-70, -0x1.aebcdbd20331cp-124, -0x1.38a88578b4d75p-178},  // 1/22!
    {0x1.761b41316381ap-75, -0x1.3423c7d91404fp-130, 0x1.e6135bfc1194ap-185},   // 1/23!
    {0x1.f2cf01972f578p-80, -0x1.9ada5fcc1ab14p-135, 0x1.440ce7fd610dcp-189},   // 1/24!
    {0x1.3f3ccdd165fa9p-84, -0x1.58ddadf344487p-139, -0x1.e8ed8001ad67ep-193},  // 1/25!
    {0x1.88e85fc6a4e5ap-89, -0x1.71c37ebd16540p-143, 0x1.494676265a364p-197},   // 1/26!
    {0x1.d1ab1c2dccea3p-94, 0x1.054d0c78aea14p-149, -0x1.196bf16c33a56p-203},   // 1/27!
    {0x1.0a18a2635085dp-98, 0x1.b9e2e28e1aa54p-153, 0x1.a8549a9d99586p-207},    // 1/28!
    {0x1.259f98b4358adp-103, 0x1.eaf8c39dd9bc5p-157, -0x1.6e29990a26fb6p-211},  // 1/29!
    {0x1.3932c5047d60ep-108, 0x1.832b7b530a627p-162, 0x1.5d2c61f6d124cp-218},   // 1/30!
    {0x1.434d2e783f5bcp-113, 0x1.0b87b91be9affp-167, 0x1.c89db1796db75p-224},   // 1/31!
};
// Terms of the accurate step's series: |r| <= ln(2)/2, so the first
// neglected term is below 2^-167 of the sum.
constexpr int kAccurateTerms = 31;
static_assert(kAccurateTerms < static_cast<int>(std::size(kInvFactorial)));
// How far the quick step may be from e^x / 2^k, relative: about 2^6 times
// what its neglected terms and roundings can add up to (2^-74).
constexpr double kQuickError = 0x1p-68;

// a + b = hi + lo exactly.
Two TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a + b = hi + lo exactly, for |a| >= |b|.
Two FastTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a = hi + lo with 26 significant bits in each part (Dekker).
Two Split(double a) {
    const double c = 134217729.0 * a;  // 2^27 + 1
    const double hi = c - (c - a);
    return {hi, a - hi};
}

// a * b = hi + lo exactly (Dekker), without a fused multiply-add.
Two TwoProd(double a, double b) {
    const double p = a * b;
    const Two x = Split(a);
    const Two y = Split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

Two Mul(Two a, Two b) {
    const Two p = TwoProd(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// a0 + a1 + a2 (decreasing magnitudes) again as three parts of about 53 bits
// each, exactly but for the last part's rounding.
Three Renormalize(double a0, double a1, double a2) {
    const Two t = TwoSum(a1, a2);
    const Two u = TwoSum(a0, t.hi);
    const Two v = TwoSum(u.lo, t.lo);
    return {u.hi, v.hi, v.lo};
}

// Products and sums to about 2^-157 of the operands, which is all the
// series needs; the parts below that are left out.
Three Mul(const Three& a, const Three& b) {
    const Two p00 = TwoProd(a.a0, b.a0);
    const Two p01 = TwoProd(a.a0, b.a1);
    const Two p10 = TwoProd(a.a1, b.a0);
    const Two s = TwoSum(p01.hi, p10.hi);
    const Two t = TwoSum(p00.lo, s.hi);
    const double third = (a.a0 * b.a2 + a.a1 * b.a1 + a.a2 * b.a0) + (p01.lo + p10.lo);
    return Renormalize(p00.hi, t.hi, (s.lo + t.lo) + third);
}

Three Add(const Three& a, const Three& b) {
    const Two s0 = TwoSum(a.a0, b.a0);
    const Two s1 = TwoSum(a.a1, b.a1);
    const Two t = TwoSum(s0.lo, s1.hi);
    return Renormalize(s0.hi, t.hi, (t.lo + s1.lo) + (a.a2 + b.a2));
}

// The sign of the exact sum of the terms: they are summed into a
// non-overlapping expansion (Shewchuk's grow-expansion), whose largest
// non-zero part has the sign of the whole.
template <std::size_t N>
int SignOfSum(const std::array<double, N>& terms) {
    std::array<double, N> parts{};
    std::size_t count = 0;
    for (const double term : terms) {
        double q = term;
        for (std::size_t i = 0; i < count; ++i) {
            const Two s = TwoSum(q, parts[i]);
            q = s.hi;
            parts[i] = s.lo;
        }
        parts[count++] = q;
    }
    for (std::size_t i = count; i-- > 0;) {
        if (parts[i] != 0) return parts[i] > 0 ? 1 : -1;
    }
    return 0;
}

// The nearest of q - 2 * below, q and q + 2 * above (neighbouring doubles,
// or integers) to y, a value known to within err. False when y may lie on
// either side of a midpoint; out is then q.
bool Nearest(const Three& y, double err, double q, double below, double above, double& out) {
    out = q;
    if (SignOfSum(std::array{y.a0, y.a1, y.a2, -err, -q, -above}) > 0) {
        out = q + 2 * above;
        return true;
    }
    if (SignOfSum(std::array{y.a0, y.a1, y.a2, err, -q, below}) < 0) {
        out = q - 2 * below;
        return true;
    }
    return SignOfSum(std::array{y.a0, y.a1, y.a2, err, -q, -above}) < 0 &&
           SignOfSum(std::array{y.a0, y.a1, y.a2, -err, -q, below}) > 0;
}

// The double nearest to y * 2^k, for y near 1 (between 0.7 and 2) known
// to within err. Rounding y first and scaling it after is exact down to
// 2^-1022; below it the doubles are the multiples of 2^-1074, so y * 2^k is
// rounded to such a multiple directly (no double rounding).
bool Finish(const Three& y, double err, int k, double& out) {
    double m = 0;
    if (k >= -1021) {
        const double q = y.a0 + y.a1;
        const double above = (std::nextafter(q, 2.0) - q) / 2;
        const double below = (q - std::nextafter(q, 0.0)) / 2;
        const bool decided = Nearest(y, err, q, below, above, m);
        out = std::ldexp(m, k);  // exact, or +inf past the largest double
        return decided;
    }
    const int s = k + 1074;
    const Three z{std::ldexp(y.a0, s), std::ldexp(y.a1, s), std::ldexp(y.a2, s)};
    const bool decided = Nearest(z, std::ldexp(err, s), std::nearbyint(z.a0), 0.5, 0.5, m);
    out = m * std::numeric_limits<double>::denorm_min();  // exact: m < 2^53
    return decided;
}

// 2^k for -1022 <= k <= 1023, from its bits.
double PowerOfTwo(int k) {
    const std::uint64_t bits = static_cast<std::uint64_t>(k + 1023) << 52;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// v rounded to the nearest integer (ties to even), for |v| < 2^51.
double RoundToInteger(double v) {
    constexpr double shifter = 0x1.8p52;
    return (v + shifter) - shifter;
}

// x = k ln 2 + r with |r| <= ln(2)/2 (a little more after rounding):
// k and the exact part x - k * kLn2[0] (Sterbenz).
struct Reduced {
    int k;
    double kd, r0;
};

Reduced Reduce(double x) {
    const double kd = RoundToInteger(x * kInvLn2);
    return {static_cast<int>(kd), kd, x - kd * kLn2[0]};
}

}  // namespace

namespace exp_detail {

bool ExpQuick(double x, double& result) {
    const double nd = RoundToInteger(x * k64ByLn2);
    const int n = static_cast<int>(nd);
    const int j = n & 63;
    const int k = (n - j) / 64;
    const double r0 = x - nd * kLn2By64[0];  // exact (Sterbenz)
    const Two rh = TwoSum(r0, -(nd * kLn2By64[1]));
    const double r = rh.hi;
    const double rl = rh.lo - nd * kLn2By64[2];
    // e^r = 1 + r + r^2/2 + r^3 (1/6 + r/24 + ... + r^4/5040), the first
    // neglected term below 2^-75; the cubic part in plain doubles, in pairs
    // of terms that the processor can compute side by side.
    const Two square = TwoProd(r, r);
    const double s = square.hi;
    const double cubic = (r * s) * ((1.0 / 6 + r * (1.0 / 24)) +
                                    s * ((1.0 / 120 + r * (1.0 / 720)) + s * (1.0 / 5040)));
    const Two a = FastTwoSum(1, r);
    const Two b = FastTwoSum(a.hi, square.hi / 2);
    const double low = ((a.lo + b.lo) + (rl + square.lo / 2)) + (r * rl + cubic);
    const Two y = Mul(kExp2[j], FastTwoSum(b.hi, low));
    const double err = y.hi * kQuickError;
    if (k < -1021) return Finish(Three{y.hi, y.lo, 0}, err, k, result);
    // y.hi is the double nearest to y.hi + y.lo (0.99 to 1.99); it is the
    // nearest to e^(x - k ln 2) as well unless that may be across the
    // midpoint on y.lo's side.
    const double halfGap = y.hi > 1 || (y.hi == 1 && y.lo >= 0) ? 0x1p-53 : 0x1p-54;
    if (halfGap - std::fabs(y.lo) <= err) return false;
    // Exact, or +inf past the largest double (k = 1024 only there).
    result = k <= 1023 ? y.hi * PowerOfTwo(k) : (2 * y.hi) * PowerOfTwo(k - 1);
    return true;
}

double ExpAccurate(double x) {
    const Reduced red = Reduce(x);
    const Two p1 = TwoProd(red.kd, kLn2[1]);
    const Two p2 = TwoProd(red.kd, kLn2[2]);
    const Two s = TwoSum(red.r0, -p1.hi);
    const Two t = TwoSum(s.lo, -p1.lo);
    const Two u = TwoSum(t.hi, -p2.hi);
    const Three r = Renormalize(s.hi, u.hi, ((t.lo + u.lo) - p2.lo) - red.kd * kLn2[3]);
    Three p = kInvFactorial[kAccurateTerms];
    for (int n = kAccurateTerms - 1; n >= 0; --n)
        p = Add(Mul(p, r), kInvFactorial[n]);
    // Undecided only on an exact midpoint, where e^x (transcendental for
    // x != 0) never lies; the nearer candidate is kept then.
    double result = 0;
    Finish(p, 0, red.k, result);
    return result;
}

}  // namespace exp_detail

double Exp(double x) {
    if (std::isnan(x)) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0) return 1;
    if (x < -746) return 0;  // e^-746 < 2^-1075, half the least subnormal; also -inf
    if (x > 710) return std::numeric_limits<double>::infinity();  // e^710 > largest double
    double result = 0;
    if (exp_detail::ExpQuick(x, result)) return result;
    return exp_detail::ExpAccurate(x);
}

}  // namespace relcalc

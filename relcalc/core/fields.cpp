#include "core/fields.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace relcalc {
namespace {

constexpr int kMaxSignificant = 11;

std::string RightAligned(std::string text, int w) {
    if (static_cast<int>(text.size()) < w)
        text.insert(0, static_cast<std::size_t>(w) - text.size(), ' ');
    return text;
}

// True when a (finite, positive) value lies exactly halfway between two
// multiples of 10^q, that is when 2 * value / 10^q is an odd integer. Only then
// does rounding half away from zero differ from the round-half-to-even of
// to_chars. With value = m * 2^e, m odd, the test is exact integer arithmetic.
bool IsHalfway(double value, int q) {
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    const int zeros = std::countr_zero(mantissa);
    mantissa >>= zeros;
    exponent += zeros;
    // 2 * m * 2^e * 10^-q = m * 5^-q * 2^(e + 1 - q): odd exactly when e + 1 - q == 0
    // and, for q > 0, 5^q divides m.
    if (exponent + 1 - q != 0) return false;
    for (int i = 0; i < q; ++i) {
        if (mantissa % 5 != 0) return false;
        mantissa /= 5;
    }
    return true;
}

// to_chars rounds a tie to even; half away from zero wants the upper
// neighbour. The next double above a tie lies above it and still below the
// next rounding boundary (or on it), so formatting that gives the right digits.
double AboveTie(double value, int q) {
    return IsHalfway(value, q) ? std::nextafter(value, std::numeric_limits<double>::infinity())
                               : value;
}

struct Scientific {
    char digits[kMaxSignificant + 1];  // significant digits, no point
    int count;
    int exponent;
};

// |value| > 0 rounded to `significant` digits, ties to even.
Scientific ToScientificEven(double value, int significant) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, significant - 1);
    // buffer holds d[.ddd]e±XX
    Scientific s{};
    const char* p = buffer;
    s.digits[s.count++] = *p++;
    if (*p == '.') {
        ++p;
        while (*p != 'e')
            s.digits[s.count++] = *p++;
    }
    ++p;  // 'e'
    const bool negative = *p == '-';
    ++p;
    int exponent = 0;
    std::from_chars(p, result.ptr, exponent);
    s.exponent = negative ? -exponent : exponent;
    return s;
}

// |value| > 0 rounded half away from zero to `significant` digits.
Scientific ToScientific(double value, int significant) {
    Scientific s = ToScientificEven(value, significant);
    const double above = AboveTie(value, s.exponent - (significant - 1));
    return above == value ? s : ToScientificEven(above, significant);
}

std::string NonFinite(double x, int w) {
    if (std::isnan(x)) return RightAligned("NAN", w);
    return RightAligned(x < 0 ? "-INF" : "INF", w);
}

}  // namespace

std::string FormatInt(std::int64_t v, int w) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return RightAligned(std::string(buffer, result.ptr), w);
}

std::string FormatFixed(double x, int w, int d) {
    if (!std::isfinite(x)) return NonFinite(x, w);
    d = std::max(d, 0);
    const double value = std::fabs(x);
    std::string text = x < 0 ? "-" : "";

    // Below 10^11 the plain rounding to d decimals usually keeps to 11
    // significant digits; above it, or when it does not, the digits come from
    // a rounding to 11 significant digits and the rest are zeros.
    if (value < 1e11) {
        std::string fixed(static_cast<std::size_t>(d) + 16, '\0');
        const auto result =
            std::to_chars(fixed.data(), fixed.data() + fixed.size(),
                          value == 0 ? 0.0 : AboveTie(value, -d), std::chars_format::fixed, d);
        fixed.resize(static_cast<std::size_t>(result.ptr - fixed.data()));
        const std::size_t firstSignificant = fixed.find_first_not_of("0.");
        const std::size_t significant =
            firstSignificant == std::string::npos
                ? 0
                : fixed.size() - firstSignificant -
                      (fixed.find('.') != std::string::npos && fixed.find('.') > firstSignificant);
        if (significant <= kMaxSignificant) {
            return RightAligned(text + fixed, w);
        }
    }

    const Scientific s = ToScientific(value, kMaxSignificant);
    const auto digitAt = [&](int power) {  // the digit worth 10^power
        const int index = s.exponent - power;
        return index >= 0 && index < s.count ? s.digits[index] : '0';
    };
    for (int power = std::max(s.exponent, 0); power >= 0; --power)
        text += digitAt(power);
    if (d > 0) {
        text += '.';
        for (int power = -1; power >= -d; --power)
            text += digitAt(power);
    }
    return RightAligned(std::move(text), w);
}

std::string FormatSci(double x, int w) {
    if (!std::isfinite(x)) return NonFinite(x, w);
    const int significant = std::min(w >= 8 ? w - 6 : 2, kMaxSignificant);
    std::string text(1, x < 0 ? '-' : ' ');
    Scientific s{};
    if (x == 0) {
        s.count = significant;
        std::fill_n(s.digits, significant, '0');
        s.exponent = 0;
    } else {
        s = ToScientific(std::fabs(x), significant);
    }
    text += s.digits[0];
    text += '.';
    text.append(s.digits + 1, s.digits + s.count);
    text += 'E';
    text += s.exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(s.exponent);
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
    return RightAligned(std::move(text), w);
}

}  // namespace relcalc

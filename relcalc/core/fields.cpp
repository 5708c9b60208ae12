#include "core/fields.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>

#include "core/tokens.h"
#include "suite/uint128.h"

namespace relcalc {
namespace {

constexpr int kMaxSignificant = 11;

std::string RightAligned(std::string text, int w) {
    if (static_cast<int>(text.size()) < w)
        text.insert(0, static_cast<std::size_t>(w) - text.size(), ' ');
    return text;
}

// printf's text of a finite double in scientific ('e') or fixed ('f') form
// with `precision` digits after the point: exact, and rounded ties to even on
// the exact binary value, as std::to_chars with a precision is defined to be.
// (The C++ library of the WebAssembly build lacks to_chars for double.) The
// locale's decimal point, whatever bytes it is, is put back as ".".
std::string Printed(double value, char form, int precision) {
    char small[64];
    const auto print = [&](char* out, std::size_t size) {
        return form == 'e' ? std::snprintf(out, size, "%.*e", precision, value)
                           : std::snprintf(out, size, "%.*f", precision, value);
    };
    const int length = print(small, sizeof small);
    std::string text;
    if (length < static_cast<int>(sizeof small)) {
        text.assign(small, static_cast<std::size_t>(length));
    } else {
        text.resize(static_cast<std::size_t>(length) + 1);
        print(text.data(), text.size());
        text.pop_back();
    }
    // The point follows the first digit; a text without digits (never the
    // case here) keeps its bytes.
    const auto isPart = [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'e';
    };
    const auto point = std::find_if_not(text.cbegin(), text.cend(), isPart);
    if (point == text.cbegin() || point == text.cend() || point[-1] < '0' || point[-1] > '9')
        return text;
    std::string normal(text.cbegin(), point);
    normal += '.';
    normal.append(std::find_if(point, text.cend(), isPart), text.cend());
    return normal;
}

// True when a (finite, positive) value lies exactly halfway between two
// multiples of 10^q, that is when 2 * value / 10^q is an odd integer. Only then
// does rounding half away from zero differ from the round-half-to-even of
// printf. With value = m * 2^e, m odd, the test is exact integer arithmetic.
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

// printf rounds a tie to even; half away from zero wants the upper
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
    const std::string printed = Printed(value, 'e', significant - 1);
    // printed holds d[.ddd]e±XX
    Scientific s{};
    const char* p = printed.c_str();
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
    std::from_chars(p, printed.c_str() + printed.size(), exponent);
    s.exponent = negative ? -exponent : exponent;
    return s;
}

// |value| > 0 rounded half away from zero to `significant` digits by exact
// integer arithmetic, as for ExactFixed: value * 10^k = m * 10^k / 2^shift
// with the k that leaves `significant` digits, where both fit 128 bits (a
// rate of the report does); nothing elsewhere.
std::optional<Scientific> ExactScientific(double value, int significant) {
    using Wide = suite::Uint128;
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;
    Wide low = 1;  // 10^(significant - 1)
    for (int i = 1; i < significant; ++i)
        low *= 10;
    const Wide high = low * 10;
    // The decimal exponent from the binary one, corrected below when off by one.
    int exponent10 = static_cast<int>(std::floor((exponent - 1) * 0.30102999566398120));
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int k = significant - 1 - exponent10;
        if (k < 0 || k > 22 || shift <= 0 || shift >= 127) return std::nullopt;
        Wide scaled = mantissa;  // below 2^53 * 10^22 < 2^127
        for (int i = 0; i < k; ++i)
            scaled *= 10;
        Wide rounded = scaled >> shift;
        if (scaled - (rounded << shift) >= (Wide(1) << (shift - 1))) ++rounded;
        if (rounded >= high) {
            ++exponent10;
        } else if (rounded < low) {
            --exponent10;
        } else {
            Scientific s{};
            s.count = significant;
            s.exponent = exponent10;
            auto digits = static_cast<std::uint64_t>(rounded);  // below 10^11
            for (int i = significant - 1; i >= 0; --i) {
                s.digits[i] = static_cast<char>('0' + digits % 10);
                digits /= 10;
            }
            return s;
        }
    }
    return std::nullopt;
}

// |value| > 0 rounded half away from zero to `significant` digits.
Scientific ToScientific(double value, int significant) {
    if (const auto exact = ExactScientific(value, significant)) return *exact;
    Scientific s = ToScientificEven(value, significant);
    const double above = AboveTie(value, s.exponent - (significant - 1));
    return above == value ? s : ToScientificEven(above, significant);
}

// value (finite, not negative) rounded half away from zero to d decimals,
// as "%.*f" writes it, by exact integer arithmetic on value = m / 2^shift:
// what the report and the entry table write, without the C library's
// general conversion. Writes into `out` (kExactRoom bytes) and returns the
// length; 0 when value or d is beyond what 128 bits hold.
constexpr std::size_t kExactRoom = 48;

std::size_t ExactFixed(double value, int d, char* out) {
    if (d > 17 || !(value < 1e11)) return 0;
    using Wide = suite::Uint128;
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;  // at least 16 below 10^11
    Wide scaled = mantissa;           // below 2^53 * 10^17 < 2^110
    for (int i = 0; i < d; ++i)
        scaled *= 10;
    Wide rounded = 0;  // scaled / 2^shift is below 1/2 from a shift of 111 on
    if (shift < 127) {
        rounded = scaled >> shift;
        const Wide rest = scaled - (rounded << shift);
        if (rest >= (Wide(1) << (shift - 1))) ++rounded;
    }
    char digits[kExactRoom];
    int count = 0;
    while (rounded > UINT64_MAX) {  // 128-bit divisions only for the top digits
        digits[count++] = static_cast<char>('0' + static_cast<std::uint64_t>(rounded % 10));
        rounded /= 10;
    }
    auto low = static_cast<std::uint64_t>(rounded);
    do {
        digits[count++] = static_cast<char>('0' + static_cast<int>(low % 10));
        low /= 10;
    } while (low != 0);
    while (count < d + 1)
        digits[count++] = '0';
    std::size_t length = 0;
    for (int i = count - 1; i >= 0; --i) {
        out[length++] = digits[i];
        if (i == d && d > 0) out[length++] = '.';
    }
    return length;
}

// A sign (or nothing) and a body, right-aligned in w columns, in one string.
std::string Padded(std::string_view sign, std::string_view body, int w) {
    const std::size_t size = sign.size() + body.size();
    const std::size_t blanks = static_cast<int>(size) < w ? static_cast<std::size_t>(w) - size : 0;
    std::string text;
    text.reserve(blanks + size);
    text.append(blanks, ' ');
    text.append(sign);
    text.append(body);
    return text;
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
        char exact[kExactRoom];
        const std::size_t length = ExactFixed(value, d, exact);
        const std::string general =
            length ? std::string() : Printed(value == 0 ? 0.0 : AboveTie(value, -d), 'f', d);
        const std::string_view fixed = length ? std::string_view(exact, length) : general;
        const std::size_t firstSignificant = fixed.find_first_not_of("0.");
        const std::size_t significant =
            firstSignificant == std::string::npos
                ? 0
                : fixed.size() - firstSignificant -
                      (fixed.find('.') != std::string::npos && fixed.find('.') > firstSignificant);
        if (significant <= kMaxSignificant) return Padded(text, fixed, w);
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

std::string FormatRoundTrip(double x) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
    for (int digits = 1;; ++digits) {
        const std::string scientific = Printed(x, 'e', digits - 1);
        // Seventeen digits always read back; fewer where they do.
        if (digits < 17 && ParseRealToken(scientific) != x) continue;
        int exponent = 0;
        const std::size_t e = scientific.find('e');
        const char* first = scientific.c_str() + e + 1;
        if (*first == '+') ++first;
        std::from_chars(first, scientific.c_str() + scientific.size(), exponent);
        if (exponent < -4 || exponent >= 16) return scientific;
        return Printed(x, 'f', std::max(0, digits - 1 - exponent));
    }
}

}  // namespace relcalc

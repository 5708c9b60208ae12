#include "core/fixed4.h"

#include <algorithm>
#include <limits>

namespace vibrosel {
namespace {

// An exponent is kept exactly up to this bound, far beyond the length of any
// text, so that a long run of fraction digits and a large exponent still cancel
// exactly; past it every value overflows or rounds to zero anyway.
constexpr std::int64_t kExponentClamp = 1'000'000'000'000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipBlanks(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
}

// Digits of the number without leading zeros and the power of ten of the last
// one: value = digits * 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

std::optional<Decimal> Scan(std::string_view text, std::string_view separator) {
    Decimal d;
    std::size_t pos = 0;
    SkipBlanks(text, pos);
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        d.negative = text[pos] == '-';
        ++pos;
    }
    bool anyMantissa = false;
    auto takeDigits = [&](bool fraction) {
        while (pos < text.size() && IsDigit(text[pos])) {
            anyMantissa = true;
            if (!(d.digits.empty() && text[pos] == '0')) d.digits.push_back(text[pos]);
            if (fraction) --d.exponent;
            ++pos;
        }
    };
    takeDigits(false);
    if (!separator.empty() && text.substr(pos, separator.size()) == separator) {
        anyMantissa = true;
        pos += separator.size();
        takeDigits(true);
    }
    if (!anyMantissa) return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        if (pos >= text.size() || !IsDigit(text[pos])) return std::nullopt;
        std::int64_t e = 0;
        while (pos < text.size() && IsDigit(text[pos])) {
            e = std::min<std::int64_t>(e * 10 + (text[pos] - '0'), kExponentClamp);
            ++pos;
        }
        d.exponent += negativeExponent ? -e : e;
    }
    SkipBlanks(text, pos);
    if (pos != text.size()) return std::nullopt;
    return d;
}

}  // namespace

std::optional<Fixed4> ParseFixed4(std::string_view text, std::string_view separator) {
    std::optional<Decimal> d = Scan(text, separator);
    if (!d) return std::nullopt;
    if (d->digits.empty()) return Fixed4{};
    // Shift to ten-thousandths: digits * 10^shift.
    std::int64_t shift = d->exponent + 4;
    std::string& digits = d->digits;
    // The magnitude may reach 2^63, the most negative value's.
    std::uint64_t magnitude = 0;
    constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;
    auto push = [&](std::uint64_t digit) {
        if (magnitude > (kLimit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
        return true;
    };
    const auto count = static_cast<std::int64_t>(digits.size());
    std::int64_t kept = count + std::min<std::int64_t>(shift, 0);
    if (shift > 0 && count + shift > 20) return std::nullopt;
    for (std::int64_t i = 0; i < kept; ++i)
        if (!push(static_cast<std::uint64_t>(digits[static_cast<std::size_t>(i)] - '0')))
            return std::nullopt;
    for (std::int64_t i = 0; i < shift; ++i)
        if (!push(0)) return std::nullopt;
    if (kept < count) {
        // Round half to even on the dropped digits; when even the first of them
        // lies below a ten-thousandth the value rounds down.
        int lead = kept >= 0 ? digits[static_cast<std::size_t>(kept)] - '0' : 0;
        bool restNonZero = false;
        for (std::int64_t i = kept + 1; kept >= 0 && i < count; ++i)
            restNonZero |= digits[static_cast<std::size_t>(i)] != '0';
        if (lead > 5 || (lead == 5 && (restNonZero || (magnitude & 1) != 0))) ++magnitude;
    }
    if (magnitude > kLimit) return std::nullopt;
    if (magnitude == kLimit && !d->negative) return std::nullopt;
    if (!d->negative) return Fixed4{static_cast<std::int64_t>(magnitude)};
    return Fixed4{magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1};
}

std::string FormatFixed4(Fixed4 value, std::string_view separator) {
    // Magnitude in an unsigned type so that the most negative value writes too.
    std::uint64_t magnitude = value.scaled < 0 ? 0 - static_cast<std::uint64_t>(value.scaled)
                                               : static_cast<std::uint64_t>(value.scaled);
    std::string text = value.scaled < 0 ? "-" : "";
    text += std::to_string(magnitude / Fixed4::kScale);
    std::uint64_t fraction = magnitude % Fixed4::kScale;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction + Fixed4::kScale).substr(1);
        digits.erase(digits.find_last_not_of('0') + 1);
        text.append(separator);
        text += digits;
    }
    return text;
}

}  // namespace vibrosel

// The dialog's reading of numbers and integers, compared with simple
// references on the grammar the dialog accepts: the C library's strtod (in
// the C locale, which this program never leaves) for numbers, and
// std::from_chars for 32-bit integers. The first byte picks what the rest is:
//   0: a number text as typed;
//   1: an integer text as typed;
//   2: a number spread over a long mantissa, to try the exact-magnitude
//      boundaries: bytes 1-2 give a count of zeros (times four), byte 3 the layout, bytes
//      4-7 the exponent, and the rest the significant digits.
#include "rules/textrules.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text without the blanks and tabs around it.
std::string_view Inner(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Sign, digits with an optional "." fraction (at least one digit in all),
// optional exponent with at least one digit, written as a table of states.
bool IsNumberText(std::string_view s) {
    enum State { Start, Sign, Int, Point, Frac, Exp, ExpSign, ExpDigits };
    State state = Start;
    for (char c : s) {
        const bool digit = IsDigit(c);
        const bool sign = c == '+' || c == '-';
        const bool e = c == 'e' || c == 'E';
        switch (state) {
            case Start:
                if (!sign && !digit && c != '.') return false;
                state = sign ? Sign : digit ? Int : Point;
                break;
            case Sign:
                if (!digit && c != '.') return false;
                state = digit ? Int : Point;
                break;
            case Int:
                if (!digit && c != '.' && !e) return false;
                state = digit ? Int : e ? Exp : Frac;
                break;
            case Point:
                if (!digit) return false;
                state = Frac;
                break;
            case Frac:
                if (!digit && !e) return false;
                state = digit ? Frac : Exp;
                break;
            case Exp:
                if (!digit && !sign) return false;
                state = digit ? ExpDigits : ExpSign;
                break;
            case ExpSign:
            case ExpDigits:
                if (!digit) return false;
                state = ExpDigits;
                break;
        }
    }
    return state == Int || state == Frac || state == ExpDigits;
}

void CheckNumber(std::string_view text) {
    const auto parsed = ParseNumber(text);
    const std::string_view inner = Inner(text);
    const bool valid = IsNumberText(inner);
    Check(parsed.has_value() == valid);
    if (!valid) return;
    const std::string copy(inner);
    const double reference = std::strtod(copy.c_str(), nullptr);
    Check(std::memcmp(&*parsed, &reference, sizeof reference) == 0);
}

void CheckInteger(std::string_view text) {
    const auto parsed = ParseInteger(text);
    std::string_view inner = Inner(text);
    bool valid = false;
    std::int32_t reference = 0;
    std::string_view digits = inner;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
    if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
        if (inner[0] == '+') inner.remove_prefix(1);  // from_chars takes no plus sign
        const auto [end, ec] =
            std::from_chars(inner.data(), inner.data() + inner.size(), reference);
        valid = ec == std::errc{} && end == inner.data() + inner.size();
    }
    Check(parsed.has_value() == valid);
    if (valid) Check(*parsed == reference);
}

// "0.000...0DIGITSeEXP" or "DIGITS000...0eEXP", with any sign.
std::string LongNumber(const std::uint8_t* data, std::size_t size) {
    if (size < 7) return {};
    // Up to 262,140 zeros: more than any exponent limit below 10^5 could
    // make up for.
    const std::size_t zeros = static_cast<std::size_t>(data[0] | (data[1] << 8)) * 4;
    const std::uint8_t layout = data[2];
    std::int32_t exponent = 0;
    std::memcpy(&exponent, data + 3, sizeof exponent);
    std::string digits;
    for (std::size_t i = 7; i < size && digits.size() < 40; ++i)
        digits.push_back(static_cast<char>('0' + data[i] % 10));
    if (digits.empty()) digits = "1";
    std::string text = (layout & 1) ? "-" : "";
    if (layout & 2)
        text += "0." + std::string(zeros, '0') + digits;
    else
        text += digits + std::string(zeros, '0');
    text += "e" + std::to_string(exponent);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
        case 0:
            CheckNumber(rest);
            break;
        case 1:
            CheckInteger(rest);
            break;
        default:
            CheckNumber(LongNumber(data + 1, size - 1));
            break;
    }
    return 0;
}

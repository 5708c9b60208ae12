// Reading and writing Fixed4 texts. The first byte picks the decimal
// separator by its value modulo 4: "," a comma, "." a full stop, "-" the
// two-byte Arabic one that some locales give; the rest is the typed text. Checks that reading
// agrees with a plain exact decimal reference wherever that reference can decide, that every value
// read writes in the documented form and reads back to itself, and that a text
// without any separator reads the same whichever separator is in force.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/fixed4.h"
#include "fuzz/written_form.h"
#include "suite/uint128.h"

namespace {

using vibrosel::Fixed4;
using u128 = suite::Uint128;

constexpr std::string_view kSeparators[] = {",", "\u066B", ".", ","};

bool AllDigits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The reference's answer: `decided` false where the text holds more
// significant digits than it computes with; `value` empty for a rejected text.
struct Reference {
    bool decided = true;
    std::optional<std::int64_t> value;
};

Reference Rejected() {
    return {};
}

// The reading rule done the plain way: trim the blanks, split off sign,
// exponent and fraction, then round digits * 10^(exponent + 4) to an integer
// in 128-bit arithmetic, half to even.
Reference ReadByReference(std::string_view text, std::string_view separator) {
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    long long exponent = 0;
    std::size_t e = text.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::string_view power = text.substr(e + 1);
        text = text.substr(0, e);
        bool negativePower = false;
        if (power.starts_with('+') || power.starts_with('-')) {
            negativePower = power[0] == '-';
            power.remove_prefix(1);
        }
        if (power.empty() || !AllDigits(power)) return Rejected();
        while (power.size() > 1 && power[0] == '0')
            power.remove_prefix(1);
        // Beyond a million the value is out of range or rounds to zero.
        exponent = power.size() > 7 ? 10'000'000 : std::stoll(std::string(power));
        if (negativePower) exponent = -exponent;
    }
    std::string_view whole = text, fraction;
    std::size_t sep = text.find(separator);
    bool hasSeparator = sep != std::string_view::npos;
    if (hasSeparator) {
        whole = text.substr(0, sep);
        fraction = text.substr(sep + separator.size());
    }
    if (!AllDigits(whole) || !AllDigits(fraction)) return Rejected();
    if (whole.empty() && fraction.empty() && !hasSeparator) return Rejected();
    std::string digits = std::string(whole) + std::string(fraction);
    exponent -= static_cast<long long>(fraction.size());
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty()) return {true, 0};
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    if (digits.size() > 30) return {false, std::nullopt};
    u128 n = 0;
    for (char c : digits)
        n = n * 10 + static_cast<unsigned>(c - '0');
    const u128 limit = negative ? (u128{1} << 63) : (u128{1} << 63) - 1;
    long long shift = exponent + 4;
    u128 magnitude;
    if (shift >= 0) {
        if (shift > 19) return Rejected();
        u128 power = 1;
        for (long long i = 0; i < shift; ++i)
            power *= 10;
        if (n > limit / power) return Rejected();
        magnitude = n * power;
    } else if (-shift > 38) {
        magnitude = 0;  // below 10^30 / 10^39 of a ten-thousandth
    } else {
        u128 power = 1;
        for (long long i = 0; i < -shift; ++i)
            power *= 10;
        magnitude = n / power;
        u128 rest = n % power;
        if (rest > power - rest || (rest == power - rest && (magnitude & 1) != 0)) ++magnitude;
    }
    if (magnitude > limit) return Rejected();
    auto value = static_cast<std::int64_t>(static_cast<std::uint64_t>(magnitude));
    if (negative) value = static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(magnitude));
    return {true, value};
}

void CheckWrittenAndReadBack(Fixed4 value, std::string_view separator) {
    std::string written = vibrosel::FormatFixed4(value, separator);
    if (!HasWrittenForm(written, separator)) __builtin_trap();
    std::optional<Fixed4> back = vibrosel::ParseFixed4(written, separator);
    if (!back || *back != value) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view separator = kSeparators[data[0] % 4];
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::optional<Fixed4> read = vibrosel::ParseFixed4(text, separator);
    Reference expected = ReadByReference(text, separator);
    if (expected.decided) {
        if (read.has_value() != expected.value.has_value()) __builtin_trap();
        if (read && read->scaled != *expected.value) __builtin_trap();
    }
    if (read) CheckWrittenAndReadBack(*read, separator);

    // A text with no separator of any kind cannot tell them apart.
    if (text.find_first_of(",.") == std::string_view::npos &&
        text.find("\u066B") == std::string_view::npos) {
        for (std::string_view other : kSeparators)
            if (vibrosel::ParseFixed4(text, other) != read) __builtin_trap();
    }

    // Any value at all writes and reads back: the bytes after the first, as
    // a scaled integer.
    if (size >= 9) {
        std::int64_t scaled;
        std::memcpy(&scaled, data + 1, sizeof scaled);
        CheckWrittenAndReadBack(Fixed4::FromScaled(scaled), separator);
    }
    return 0;
}

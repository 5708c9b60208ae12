// CP866 conversion: every byte string survives the trip to UTF-8 and back,
// and text from outside is judged and converted as a reference decoder built
// from the table of well-formed UTF-8 sequences does it: valid UTF-8 keeps
// exactly the characters the code page has, anything else is taken as CP866
// bytes as they stand.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/cp866.h"

namespace {

struct Range {
    std::uint8_t low;
    std::uint8_t high;
};

// The well-formed sequences by their first byte: the ranges of the bytes
// that may follow it.
std::vector<Range> Continuations(std::uint8_t lead) {
    const Range any{0x80, 0xBF};
    if (lead >= 0xC2 && lead <= 0xDF) return {any};
    if (lead == 0xE0) return {{0xA0, 0xBF}, any};
    if (lead == 0xED) return {{0x80, 0x9F}, any};
    if (lead >= 0xE1 && lead <= 0xEF) return {any, any};
    if (lead == 0xF0) return {{0x90, 0xBF}, any, any};
    if (lead >= 0xF1 && lead <= 0xF3) return {any, any, any};
    if (lead == 0xF4) return {{0x80, 0x8F}, any, any};
    return {};
}

// The code points of a valid UTF-8 text, or nothing when it is not valid.
std::optional<std::vector<char32_t>> Decode(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i++]);
        if (lead < 0x80) {
            out.push_back(lead);
            continue;
        }
        const std::vector<Range> follow = Continuations(lead);
        if (follow.empty() || i + follow.size() > text.size()) return std::nullopt;
        char32_t c = lead & (0x3F >> follow.size());
        for (const Range& range : follow) {
            const auto byte = static_cast<std::uint8_t>(text[i++]);
            if (byte < range.low || byte > range.high) return std::nullopt;
            c = (c << 6) | (byte & 0x3F);
        }
        out.push_back(c);
    }
    return out;
}

const std::map<char32_t, char>& CodePage() {
    static const std::map<char32_t, char> table = [] {
        std::map<char32_t, char> t;
        for (int byte = 0; byte < 256; ++byte)
            t.emplace(relcalc::Cp866ToUnicode(static_cast<unsigned char>(byte)),
                      static_cast<char>(byte));
        return t;
    }();
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The code page is one to one: 256 distinct characters.
    if (CodePage().size() != 256) __builtin_trap();

    // Any bytes as CP866: to UTF-8 and back unchanged, by either way back.
    const std::string utf8 = relcalc::Cp866ToUtf8(bytes);
    if (!relcalc::IsValidUtf8(utf8)) __builtin_trap();
    if (relcalc::Utf8ToCp866(utf8) != bytes) __builtin_trap();
    if (relcalc::InputToCp866(utf8) != bytes) __builtin_trap();

    // The same bytes as text from outside.
    const auto decoded = Decode(bytes);
    if (relcalc::IsValidUtf8(bytes) != decoded.has_value()) __builtin_trap();
    std::string expected;
    if (decoded) {
        for (char32_t c : *decoded) {
            const auto found = CodePage().find(c);
            if (found != CodePage().end()) expected += found->second;
            const auto direct = relcalc::UnicodeToCp866(c);
            if (direct.has_value() != (found != CodePage().end())) __builtin_trap();
            if (direct && static_cast<char>(*direct) != found->second) __builtin_trap();
        }
    } else {
        expected = bytes;
    }
    if (relcalc::InputToCp866(bytes) != expected) __builtin_trap();
    return 0;
}

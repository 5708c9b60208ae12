/*
 * Converts whole strings between CP866 and UTF-8, one character at a time, through the tables and
 * decoder of the header. Utf8ToCp866 marks what it cannot convert, while InputToCp866 first
 * decides for the text as a whole whether it is UTF-8 at all.
 */
#include "core/cp866.h"

#include <algorithm>

namespace relcalc {
namespace {

// The lead byte carries the top bits and each following byte six more: U+0416 becomes 0xD0 0x96.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string Cp866ToUtf8(std::string_view cp866) {
    std::string out;
    // Enough for Cyrillic letters at two bytes each; box drawing takes three, and the string then
    // grows by itself.
    out.reserve(cp866.size() * 2);
    for (char c : cp866)
        AppendUtf8(out, Cp866ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        // DecodeUtf8 advances pos itself, so the loop has no step of its own.
        if (!DecodeUtf8(text, pos)) return false;
    }
    return true;
}

std::string Utf8ToCp866(std::string_view utf8) {
    // Never more bytes than the UTF-8 text: filled in place, cut at the end.
    std::string out(utf8.size(), '\0');
    std::size_t size = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
            out[size++] = utf8[pos++];
            continue;
        }
        const auto c = DecodeUtf8(utf8, pos);
        const auto byte = c ? UnicodeToCp866(*c) : std::nullopt;
        // A broken sequence advances by one byte, so it can leave several '?', one for each byte
        // that fails to decode.
        out[size++] = byte ? static_cast<char>(*byte) : '?';
    }
    out.resize(size);
    return out;
}

std::string InputToCp866(std::string_view text) {
    // Plain ASCII, as most answers are, is the same in both.
    if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; }))
        return std::string(text);
    // One broken sequence makes the whole text count as CP866; the two readings are never mixed.
    if (!IsValidUtf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        // The result can be dereferenced unchecked because the whole text has just passed
        // IsValidUtf8.
        if (const auto byte = UnicodeToCp866(*DecodeUtf8(text, pos)))
            out += static_cast<char>(*byte);
    }
    return out;
}

}  // namespace relcalc

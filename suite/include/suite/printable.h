#pragma once

// A text from outside (an argument as typed) made safe to echo to a terminal:
// an escape sequence in it must show as characters, never move the cursor,
// change colours or retitle the window. Header-only, like <suite/cli.h>.

#include <cstddef>
#include <string>
#include <string_view>

namespace suite {

// The length of the well-formed UTF-8 sequence at the start of `text`
// (shortest form, no surrogates, at most U+10FFFF), or 0. Also the rule by
// which a file name's stray bytes are told from its letters.
inline std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (text.empty()) return 0;
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

namespace printable_detail {

inline void AppendHex(std::string& out, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xF];
}

}  // namespace printable_detail

// `text` with every control character written as an escape: tab, line feed
// and carriage return as \t, \n and \r, the other C0 controls, DEL and the
// C1 controls (U+0080 to U+009F) as \xHH for each of their bytes, and so
// every byte that is not part of well-formed UTF-8. A backslash is doubled,
// so that an escape always means the byte it names. Everything else, Cyrillic
// letters included, is kept as it is.
inline std::string Printable(std::string_view text) {
    using printable_detail::AppendHex;
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            switch (byte) {
                case '\\':
                    out += "\\\\";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                default:
                    if (byte < 0x20 || byte == 0x7F)
                        AppendHex(out, byte);
                    else
                        out += text[i];
            }
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        const bool c1 =
            length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (length > 0 && !c1) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        for (const std::size_t end = i + (c1 ? 2 : 1); i < end; ++i)
            AppendHex(out, static_cast<unsigned char>(text[i]));
    }
    return out;
}

}  // namespace suite

#pragma once

// CP866 text: every text of relcalc is held in this one-byte code page, so that
// every width on the screen and in the report is a byte count. Conversion to
// Unicode happens only where text leaves or enters the program (the terminal,
// scripted input, the tests); the sources keep their texts readable as UTF-8
// literals, converted while compiling with Cp866Text or once with Utf8ToCp866.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace relcalc {

// Upper half of the code page, 0x80-0xFF.
inline constexpr std::array<char16_t, 128> kCp866UpperHalf = {
    // 0x80-0x9F: А-Я
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    // 0xA0-0xAF: а-п
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F,
    // 0xB0-0xDF: shades, box drawing and blocks
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // 0xE0-0xEF: р-я
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F,
    // 0xF0-0xFF
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x2116, 0x00A4, 0x25A0, 0x00A0};

// Every byte has a character; 0x00-0x7F are ASCII.
constexpr char32_t Cp866ToUnicode(unsigned char byte) {
    return byte < 0x80 ? char32_t{byte} : char32_t{kCp866UpperHalf[byte - 0x80]};
}

// The CP866 byte of a character, or nothing when the code page lacks it.
constexpr std::optional<unsigned char> UnicodeToCp866(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<unsigned char>(codePoint);
    // Most texts are Cyrillic letters: answer those without a search.
    if (codePoint >= 0x0410 && codePoint <= 0x043F)
        return static_cast<unsigned char>(codePoint - 0x0410 + 0x80);
    if (codePoint >= 0x0440 && codePoint <= 0x044F)
        return static_cast<unsigned char>(codePoint - 0x0440 + 0xE0);
    for (std::size_t i = 0; i < kCp866UpperHalf.size(); ++i) {
        if (kCp866UpperHalf[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

// Decodes one character at pos and advances pos past it. A malformed,
// overlong or surrogate sequence gives nothing and advances pos by one byte.
constexpr std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return std::nullopt;
    }
    if (pos + length > text.size()) {
        ++pos;
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return std::nullopt;
        }
        c = (c << 6) | (byte(pos + i) & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return std::nullopt;
    }
    pos += length;
    return c;
}

// Reached only while a text literal is being converted at compile time and
// holds broken UTF-8 or a character CP866 lacks; having no definition and no
// constexpr, it stops the compilation at that literal.
void CharacterOutsideCp866();

// A text of the program's own, converted from its UTF-8 literal to CP866 while
// the program is compiled: it is stored once, in the code page in which it is
// shown, and costs nothing per use.
//     constexpr Cp866Text kQuestion = "ИСПРАВИТЬ ? (Y/N)=>";
template <std::size_t N>
class Cp866Text {
  public:
    consteval Cp866Text(const char (&utf8)[N]) {
        const std::string_view text(utf8, N - 1);
        for (std::size_t pos = 0; pos < text.size();) {
            const auto c = DecodeUtf8(text, pos);
            const auto byte = c ? UnicodeToCp866(*c) : std::nullopt;
            if (!byte) CharacterOutsideCp866();
            bytes_[size_++] = static_cast<char>(*byte);
        }
    }

    constexpr std::string_view view() const { return {bytes_, size_}; }
    constexpr operator std::string_view() const { return view(); }

  private:
    char bytes_[N] = {};  // never more bytes than the UTF-8 literal
    std::size_t size_ = 0;
};

std::string Cp866ToUtf8(std::string_view cp866);

// For texts known to be valid UTF-8 (the program's own literals): a character
// CP866 lacks, or a broken sequence, becomes '?'.
std::string Utf8ToCp866(std::string_view utf8);

bool IsValidUtf8(std::string_view text);

// Text typed or piped in: taken as UTF-8 when it is valid UTF-8 (characters
// CP866 lacks are dropped, as the keyboard could not have produced them),
// otherwise the bytes are taken as CP866 already.
std::string InputToCp866(std::string_view text);

}  // namespace relcalc

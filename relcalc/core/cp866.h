#pragma once

// CP866 text: every text of relcalc is held in this one-byte code page, so that
// every width on the screen and in the report is a byte count. Conversion to
// Unicode happens only where text leaves or enters the program (the terminal,
// scripted input, the tests); the sources keep their texts readable as UTF-8
// literals and convert them once with Utf8ToCp866.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace relcalc {

// Every byte has a character; 0x00-0x7F are ASCII.
char32_t Cp866ToUnicode(unsigned char byte);

// The CP866 byte of a character, or nothing when the code page lacks it.
std::optional<unsigned char> UnicodeToCp866(char32_t codePoint);

std::string Cp866ToUtf8(std::string_view cp866);

// For texts known to be valid UTF-8 (the program's own literals): a character
// CP866 lacks, or a broken sequence, becomes '?'.
std::string Utf8ToCp866(std::string_view utf8);

// Decodes one character at pos and advances pos past it. A malformed,
// overlong or surrogate sequence gives nothing and advances pos by one byte.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);

bool IsValidUtf8(std::string_view text);

// Text typed or piped in: taken as UTF-8 when it is valid UTF-8 (characters
// CP866 lacks are dropped, as the keyboard could not have produced them),
// otherwise the bytes are taken as CP866 already.
std::string InputToCp866(std::string_view text);

}  // namespace relcalc

#pragma once

#include <string_view>

namespace relcalc {

// True when the user's locale (LC_ALL, LC_CTYPE, LANG) encodes text in UTF-8.
bool LocaleIsUtf8();

// Writes a CP866 text and a line end on the standard error: as UTF-8 when
// the locale is UTF-8, otherwise as the CP866 bytes, the program's own text.
void WriteStandardError(std::string_view cp866);

}  // namespace relcalc

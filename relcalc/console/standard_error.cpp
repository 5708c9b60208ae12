#include "console/standard_error.h"

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/write_all.h"
#include "core/cp866.h"

namespace relcalc {
namespace {

// The name of the locale for character types, by the usual precedence.
std::string LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "C";
}

bool NameSaysUtf8(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("utf-8") != std::string::npos || name.find("utf8") != std::string::npos;
}

}  // namespace

bool LocaleIsUtf8() {
    // Asked of a locale object of its own, so that the program's locale (and
    // with it every number it formats) stays "C".
    if (locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr))) {
        const bool utf8 = std::strcmp(::nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
        ::freelocale(locale);
        return utf8;
    }
    // A locale that is named but not installed still tells its encoding.
    return NameSaysUtf8(LocaleName());
}

void WriteStandardError(std::string_view cp866) {
    std::string text = LocaleIsUtf8() ? Cp866ToUtf8(cp866) : std::string(cp866);
    text += '\n';
    WriteAll(STDERR_FILENO, text);
}

}  // namespace relcalc

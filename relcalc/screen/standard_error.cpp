#include "screen/standard_error.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "core/cp866.h"
#include "screen/write_all.h"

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
    // Judged on the locale's name, not by loading it: the program is linked
    // statically, and a static C library cannot load the system's locales
    // (it reports ASCII for every one); the name also keeps the program's own
    // locale, and with it every number it formats, at "C".
    return NameSaysUtf8(LocaleName());
}

void WriteStandardError(std::string_view cp866) {
    std::string text = LocaleIsUtf8() ? Cp866ToUtf8(cp866) : std::string(cp866);
    text += '\n';
    WriteAll(STDERR_FILENO, text);
}

}  // namespace relcalc

#pragma once

// Which language a program speaks, chosen as the C library's message
// catalogues are: the LANGUAGE list first (unless the locale is C or POSIX),
// else the locale of the messages (LC_ALL, LC_MESSAGES, LANG, the first that
// is set). The first language in that list that is the programs' own
// (Russian, the language their texts are written in) or has a catalogue
// wins; where none does, the programs speak their own texts. Header-only and
// free of Qt, so that every program and its tests take the same rule.

#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

namespace suite {

// The language the programs' texts are written in; no catalogue is needed
// for it.
inline constexpr std::string_view kSourceLanguage = "ru";

// The variables the choice reads; an unset variable is empty.
struct MessageEnvironment {
    std::string language;    // LANGUAGE: a colon-separated list, "en_GB:en"
    std::string lcAll;       // LC_ALL
    std::string lcMessages;  // LC_MESSAGES
    std::string lang;        // LANG

    static MessageEnvironment FromProcess() {
        auto get = [](const char* name) {
            const char* value = std::getenv(name);
            return std::string(value ? value : "");
        };
        return {get("LANGUAGE"), get("LC_ALL"), get("LC_MESSAGES"), get("LANG")};
    }
};

namespace language_detail {

// "en_GB.UTF-8@euro" -> "en_GB": the codeset and the modifier say nothing
// about the language.
inline std::string_view WithoutCodeset(std::string_view name) {
    return name.substr(0, name.find_first_of(".@"));
}

inline bool IsPlainC(std::string_view name) {
    name = WithoutCodeset(name);
    return name.empty() || name == "C" || name == "POSIX";
}

inline bool Has(std::span<const std::string_view> catalogues, std::string_view name) {
    for (std::string_view c : catalogues)
        if (c == name) return true;
    return false;
}

}  // namespace language_detail

// The catalogue to use ("en", or "en_GB" where a catalogue of that name
// exists), or an empty text for the programs' own texts. `catalogues` names
// the languages that have one.
inline std::string ChooseLanguage(const MessageEnvironment& env,
                                  std::span<const std::string_view> catalogues) {
    using namespace language_detail;
    std::string_view locale = !env.lcAll.empty()        ? env.lcAll
                              : !env.lcMessages.empty() ? env.lcMessages
                                                        : env.lang;
    if (IsPlainC(locale)) return {};
    std::string_view list = env.language.empty() ? locale : std::string_view(env.language);
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = WithoutCodeset(list.substr(0, colon));
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        if (entry.empty()) continue;
        if (entry == "C" || entry == "POSIX") return {};
        const std::string_view base = entry.substr(0, entry.find('_'));
        if (base == kSourceLanguage) return {};
        if (Has(catalogues, entry)) return std::string(entry);
        if (Has(catalogues, base)) return std::string(base);
    }
    return {};
}

}  // namespace suite

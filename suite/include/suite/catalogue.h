#pragma once

// A program's translations compiled in: the build turns each language's
// gettext catalogue (.po) into a sorted table of messages (i18n/tools/
// po_to_cpp.py), which a program looks its texts up in. Qt-free and free of
// the C library's message functions, so that a statically linked program
// and its browser edition find the same texts whatever locales the machine
// has generated.

#include <algorithm>
#include <span>
#include <string_view>
#include <tuple>

namespace suite {

// One text and its translation. The context tells two uses of the same
// source text apart (gettext's msgctxt); most texts have none.
struct Message {
    std::string_view context;
    std::string_view source;
    std::string_view translation;
};

// The messages of one language, sorted by context, then source text.
struct Catalogue {
    std::string_view language;
    std::span<const Message> messages;

    // The translation of `source` in `context`, or `source` itself where the
    // catalogue has none (so a text never goes missing).
    std::string_view Translate(std::string_view source, std::string_view context = {}) const {
        auto key = [](const Message& m) { return std::tie(m.context, m.source); };
        const Message probe{context, source, {}};
        auto it =
            std::lower_bound(messages.begin(), messages.end(), probe,
                             [&](const Message& a, const Message& b) { return key(a) < key(b); });
        if (it != messages.end() && it->context == context && it->source == source &&
            !it->translation.empty())
            return it->translation;
        return source;
    }
};

// The catalogue of `language` among `catalogues`, or nullptr for the
// programs' own texts (an empty language or one with no catalogue).
inline const Catalogue* FindCatalogue(std::span<const Catalogue> catalogues,
                                      std::string_view language) {
    for (const Catalogue& c : catalogues)
        if (!language.empty() && c.language == language) return &c;
    return nullptr;
}

}  // namespace suite

#pragma once

// The fixed words of the picture: written here in Russian, the program's
// own language, and translated from the program's catalogues in the context
// kContext, by the desktop through its .ts and by the page through its
// catalogue script. Placeholders %1, %2, ... take numbers only.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

namespace vibrosel::plot {

inline constexpr const char* kContext = "Plot";

enum class Word : std::size_t {
    kTitle,
    kDescription,
    kTransmissibility,  // the upper panel's quantity
    kEfficiency,        // the lower panel's quantity, with its unit
    kFrequency,         // the frequency axis, with its unit
    kNatural,           // %1: f0
    kWorking,           // %1: f, %2: n, %3: Э
    kIsolation,         // %1: the ranges of f where n < 1
    kIsolationFrom,     // %1: where a range that reaches the right edge begins
    kIsolationBetween,  // %1, %2: the ends of a range
    kCount,
};
inline constexpr std::size_t kWordCount = static_cast<std::size_t>(Word::kCount);

using Words = std::array<std::string, kWordCount>;

// The Russian source of a word.
const char* Source(Word word);

// Every word in the program's own language.
Words SourceWords();

// Every word as `translate` gives it for its source (in kContext).
template <class Translate>
Words TranslatedWords(Translate&& translate) {
    Words words;
    for (std::size_t i = 0; i < kWordCount; ++i)
        words[i] = translate(Source(static_cast<Word>(i)));
    return words;
}

// `text` with %1, %2, ... replaced by `values` in turn; a placeholder
// without a value stays as it is.
std::string Filled(const std::string& text, std::initializer_list<std::string> values);

}  // namespace vibrosel::plot

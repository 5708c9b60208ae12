#include "plot/words.h"

#include <initializer_list>
#include <vector>

#include "suite/translatable.h"

namespace vibrosel::plot {
namespace {

const char* const kSources[kWordCount] = {
    /*: The picture's heading, above its two panels; wrapped to the picture's width (400 px). */
    QT_TRANSLATE_NOOP("Plot", "Коэффициент передачи и эффективность виброизоляции"),
    /*: For screen readers: what the picture shows; the legend's lines follow it. */
    QT_TRANSLATE_NOOP("Plot",
                      "Коэффициент передачи n и эффективность виброизоляции Э в зависимости от "
                      "частоты f, рассчитанные программой для каждой частоты."),
    /*: The quantity of the upper panel, written above it. */
    QT_TRANSLATE_NOOP("Plot", "Коэффициент передачи n"),
    /*: The quantity of the lower panel with its unit, written above it (Э is E in English). */
    QT_TRANSLATE_NOOP("Plot", "Эффективность виброизоляции Э, %"),
    /*: The frequency axis under the lower panel, with its unit. */
    QT_TRANSLATE_NOOP("Plot", "Частота f, Гц"),
    /*: A line of the legend: the natural frequency, %1 its figure. */
    QT_TRANSLATE_NOOP("Plot", "собственная частота f0 = %1 Гц"),
    /*: A line of the legend: the working point, %1 the frequency, %2 the transmissibility,
        %3 the isolation efficiency in percent (E in English). */
    QT_TRANSLATE_NOOP("Plot", "рабочая точка: f = %1 Гц, n = %2, Э = %3 %"),
    /*: A line of the legend: the shaded range where the transmissibility is below 1, %1 the
        ranges of frequency (the next two entries, joined by commas). */
    QT_TRANSLATE_NOOP("Plot", "n < 1, виброизоляция работает: %1"),
    /*: A range of frequency from %1 on, up to the right edge of the picture and beyond. */
    QT_TRANSLATE_NOOP("Plot", "f ≥ %1 Гц"),
    /*: A range of frequency from %1 to %2. */
    QT_TRANSLATE_NOOP("Plot", "f от %1 до %2 Гц"),
};

}  // namespace

const char* Source(Word word) {
    return kSources[static_cast<std::size_t>(word)];
}

Words SourceWords() {
    return TranslatedWords([](const char* source) { return std::string(source); });
}

std::string Filled(const std::string& text, std::initializer_list<std::string> values) {
    const std::vector<std::string> list(values);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < list.size()) {
            out += list[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace vibrosel::plot

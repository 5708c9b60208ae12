#include "dialogue/helptext.h"

#include <cstddef>

#include "core/texts.h"

namespace relcalc {

std::string_view TableHead() {
    return Tr(TextId::kTableHead);
}

std::string_view TitleLine() {
    return Tr(TextId::kTitle);
}

// The pages' lines, one after the other. A page of a translation with fewer
// lines than its place leaves the rest empty, and one with more loses them,
// so that the pages keep their rows (the tests hold every catalogue to the
// right number).
std::array<std::string_view, kHelpLineCount> HelpText() {
    std::array<std::string_view, kHelpLineCount> lines{};
    const TextId pages[] = {TextId::kHelpPage1, TextId::kHelpPage2, TextId::kHelpPage3};
    std::size_t at = 0;
    for (std::size_t page = 0; page < kHelpPageLines.size(); ++page) {
        std::string_view text = Tr(pages[page]);
        for (int line = 0; line < kHelpPageLines[page]; ++line) {
            const std::size_t end = text.find('\n');
            lines[at++] = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        }
    }
    return lines;
}

}  // namespace relcalc

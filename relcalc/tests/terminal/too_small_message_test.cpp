/*
 * Checks WrapText on short texts made for one rule each, then the complete message that
 * TooSmallMessage builds for several widths. The lines under test are CP866, one byte a column, so
 * they are converted to UTF-8 before they are compared with the literals here.
 */
#include "terminal/too_small_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cp866.h"

namespace relcalc {
namespace {

// The width counts characters, not UTF-8 bytes: "мал" takes 3 columns, though it is 6 bytes in
// this source.
std::vector<std::string> Wrap(const std::string& utf8, int width) {
    std::vector<std::string> lines;
    for (const std::string& line : WrapText(Utf8ToCp866(utf8), width))
        lines.push_back(Cp866ToUtf8(line));
    return lines;
}

using Lines = std::vector<std::string>;

TEST(WrapText, BreaksAtBlanksOnlyAndKeepsJoinedPiecesWhole) {
    struct Case {
        const char* name;
        const char* text;
        int width;
        Lines lines;
    };
    // The first text has 17 characters, so it fits at 17 and loses its last word to a new line at
    // 16. "60 x 20" would make 12 columns after "мал:", over the 10 allowed, and moves down whole.
    // "12345 x 12345" has 13, more than a line of 7, so it breaks at a joint.
    const Case cases[] = {
        {"FitsOnOneLine", "нужно не менее 80", 17, {"нужно не менее 80"}},
        {"BreaksBeforeTheWordThatDoesNotFit", "нужно не менее 80", 16, {"нужно не менее", "80"}},
        {"RunsOfBlanksAreOneBreak", "  один   два ", 20, {"один два"}},
        {"AJoinedPieceMovesWhole",
         "мал: 60\u00A0x\u00A020 (столбцов",
         10,
         {"мал:", "60 x 20", "(столбцов"}},
        {"AJoinedPieceLongerThanALineBreaksAtItsJoints",
         "a 12345\u00A0x\u00A012345",
         7,
         {"a 12345", "x 12345"}},
        {"AWordLongerThanALineIsCut", "терминал мал", 3, {"тер", "мин", "ал", "мал"}},
        {"NothingToWrap", "   ", 10, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Wrap(c.text, c.width), c.lines) << c.name;
}

// The message of a too small terminal, as the widths of usual terminals
// break it: every line fits, no size is split, and what the user can do
// starts a line of its own.
TEST(TooSmallMessage, FitsTheTerminalAndKeepsTheSizesWhole) {
    // No language is chosen here, so the Russian text expected below depends on the catalogue in
    // force when the test runs.
    for (const int columns : {80, 79, 60, 40, 30, 20}) {
        const std::string sizes = std::to_string(columns) + " x 20";
        std::string joined;
        bool sizesWhole = false, neededWhole = false, whatToDoFirst = false;
        for (const std::string& line : TooSmallMessage(columns, 20)) {
            const std::string utf8 = Cp866ToUtf8(line);
            EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << utf8;  // a byte a column
            sizesWhole |= utf8.find(sizes) != std::string::npos;
            // The full stop is part of the search, so it must stay on the same line as the size.
            neededWhole |= utf8.find("80 x 25.") != std::string::npos;
            // Searching backwards from position 0 can match only at the start of the line.
            whatToDoFirst |= utf8.rfind("Увеличьте", 0) == 0;
            joined += (joined.empty() ? "" : " ") + utf8;
        }
        EXPECT_TRUE(sizesWhole && neededWhole && whatToDoFirst) << columns;
        EXPECT_EQ(joined, "relcalc: терминал слишком мал: " + sizes +
                              " (столбцов x строк), нужно не менее 80 x 25. Увеличьте окно "
                              "терминала или нажмите Ctrl-C, чтобы выйти.")
            << columns;
    }
}

}  // namespace
}  // namespace relcalc

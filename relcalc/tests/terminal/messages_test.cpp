// The terminal's two messages in each language: the one of a terminal too
// small for the screen, broken into lines that fit it, and the one of a
// terminal whose modes cannot be set.
#include <gtest/gtest.h>

#include <string>

#include "core/cp866.h"
#include "terminal/terminal_backend.h"
#include "terminal/too_small_message.h"
#include "tests/support/language.h"

namespace relcalc {
namespace {

using testing::LanguageScope;

// The pieces may land on different lines at each width, so the flags collect over all lines and
// are checked after the loop. A flag is set only when one line holds the whole piece.
TEST(TerminalMessages, TooSmallInEnglishFitsTheTerminalAndKeepsItsPiecesWhole) {
    const LanguageScope scope("en");
    // Even 80 columns count as too small here, because 20 rows are fewer than the 25 needed.
    for (const int columns : {80, 79, 60, 40, 30, 20}) {
        const std::string sizes = std::to_string(columns) + " x 20";
        std::string joined;
        bool sizesWhole = false, neededWhole = false, unitWhole = false, whatToDoFirst = false;
        for (const std::string& line : TooSmallMessage(columns, 20)) {
            const std::string utf8 = Cp866ToUtf8(line);
            EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << utf8;
            // Conversion leaves only ASCII bytes as they are; a no-break space left in the line
            // would come out as two other bytes and fail.
            EXPECT_EQ(utf8, line) << "plain ASCII, the no-break spaces shown as blanks";
            sizesWhole |= utf8.find(sizes) != std::string::npos;
            neededWhole |= utf8.find("80 x 25") != std::string::npos;
            unitWhole |= utf8.find("(columns x rows)") != std::string::npos;
            whatToDoFirst |= utf8.rfind("Make the", 0) == 0;
            // One blank replaces each line break, so the comparison below shows that wrapping
            // lost, doubled or reordered nothing.
            joined += (joined.empty() ? "" : " ") + utf8;
        }
        EXPECT_TRUE(sizesWhole && neededWhole && unitWhole && whatToDoFirst) << columns;
        EXPECT_EQ(joined, "relcalc: the terminal is too small: " + sizes +
                              " (columns x rows), at least 80 x 25 is needed. Make the terminal "
                              "window larger or press Ctrl-C to quit.")
            << columns;
    }
}

TEST(TerminalMessages, UnusableTerminalSaysWhyInTheChosenLanguage) {
    const std::string reason = "Inappropriate ioctl for device";
    {
        // The inner block ends this scope before the next one starts, so each scope puts back the
        // catalogue chosen before the test.
        const LanguageScope scope("");
        EXPECT_EQ(Cp866ToUtf8(UnusableTerminalMessage(reason)),
                  "relcalc: терминал нельзя использовать: " + reason + ".");
    }
    const LanguageScope scope("en");
    // Compared without conversion, since ASCII text has the same bytes in CP866 and UTF-8.
    EXPECT_EQ(UnusableTerminalMessage(reason),
              "relcalc: the terminal cannot be used: " + reason + ".");
}

}  // namespace
}  // namespace relcalc

/*
 * Pins the help text and title by exact length, then checks their characters, the page endings and
 * one decoded line, so that a lost or altered character is noticed.
 */
#include "dialogue/helptext.h"

#include <gtest/gtest.h>

#include "core/cp866.h"

namespace relcalc {
namespace {

TEST(HelpTextTest, LineLengths) {
    // Sizes in CP866, one byte per character; 0 is an empty line that still counts as one.
    const std::size_t lengths[kHelpLineCount] = {
        65, 66, 65, 60, 66, 54, 67, 66, 67, 49, 65, 66, 27, 67, 61, 67, 68, 16, 35,
        63, 11, 67, 67, 58, 67, 66, 66, 67, 56, 67, 65, 68, 68, 7,  37, 43, 0,  34,
        0,  56, 0,  43, 59, 54, 57, 52, 53, 26, 52, 57, 0,  36, 0,  52, 34, 40};
    for (int i = 0; i < kHelpLineCount; ++i)
        EXPECT_EQ(HelpText()[i].size(), lengths[i]) << i + 1;
    EXPECT_EQ(TitleLine().size(), 41u);
}

TEST(HelpTextTest, EveryCharacterIsInTheCodePage) {
    for (const std::string_view line : HelpText())
        EXPECT_EQ(line.find('?'), std::string_view::npos) << line;
    for (int line : {19, 35, 56}) {
        const std::string_view text = HelpText()[line - 1];
        EXPECT_EQ(text.substr(text.size() - 7), "<ENTER>") << line;
    }
    EXPECT_EQ(Cp866ToUtf8(HelpText()[22]),
              "РАННОГО ТИПА ЭЛЕМЕНТОВ. ДЛЯ ЭТОГО НАДО ВВЕСТИ \"D\" И НОМЕР ТИПА ЭЛЕ-");
}

}  // namespace
}  // namespace relcalc

/*
 * Checks the Screen model on its own: a grid of 80 by 25 cells, each a character and a colour
 * byte, with a cursor counted from 1. The tests start from a fresh Screen, move, write or erase,
 * and then look at cells and cursor. Much of it is about the edges: writing wraps as soon as
 * column 80 is filled, going past the last row scrolls everything up by one, and colours apply to
 * what is written or cleared after they are set.
 */
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace relcalc {
namespace {

// Background in the high four bits, character colour in the low: blue 1 and yellow 14 make 0x1E.
constexpr std::uint8_t kYellowOnBlue = 0x1E;

TEST(Screen, StartsBlankLightGrayOnBlackWithTheCursorHome) {
    const Screen screen;
    EXPECT_EQ(screen.Column(), 1);
    EXPECT_EQ(screen.Row(), 1);
    EXPECT_EQ(screen.At(80, 25), (Cell{' ', 0x07}));
}

TEST(Screen, ClearFillsWithTheCurrentColoursAndHomesTheCursor) {
    Screen screen;
    screen.MoveTo(10, 10);
    screen.Write("x");
    screen.SetColours(kYellow, kBlue);
    screen.Clear();
    EXPECT_EQ(screen.Column(), 1);
    EXPECT_EQ(screen.Row(), 1);
    for (int row = 1; row <= Screen::kRows; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
            ASSERT_EQ(screen.At(column, row), (Cell{' ', kYellowOnBlue})) << column << "," << row;
        }
    }
}

TEST(Screen, ClearToEndOfRowKeepsTheCursorAndTheStartOfTheRow) {
    Screen screen;
    screen.Write(std::string(80, 'a'));
    screen.SetColours(kYellow, kBlue);
    // The 80 letters wrapped the cursor to row 2, so it is put back first.
    screen.MoveTo(38, 1);
    screen.ClearToEndOfRow();
    EXPECT_EQ(screen.Column(), 38);
    EXPECT_EQ(screen.At(37, 1), (Cell{'a', 0x07}));
    EXPECT_EQ(screen.At(38, 1), (Cell{' ', kYellowOnBlue}));
    EXPECT_EQ(screen.At(80, 1), (Cell{' ', kYellowOnBlue}));
    EXPECT_EQ(screen.At(1, 2), (Cell{' ', 0x07}));
}

TEST(Screen, WritingAdvancesAndWrapsAfterColumn80) {
    Screen screen;
    screen.SetColours(kYellow, kBlue);
    screen.MoveTo(79, 3);
    screen.Write("abc");
    EXPECT_EQ(screen.Text(79, 3, 2), "ab");
    EXPECT_EQ(screen.At(1, 4), (Cell{'c', kYellowOnBlue}));
    EXPECT_EQ(screen.Column(), 2);
    EXPECT_EQ(screen.Row(), 4);
}

TEST(Screen, ExactlyEightyCharactersThenALineEndLeaveAnEmptyRow) {
    // The wrap happens as column 80 is written, so the line end that follows
    // moves one row further: what the old console did too.
    Screen screen;
    screen.Write(std::string(80, '-') + "\n");
    EXPECT_EQ(screen.Row(), 3);
    EXPECT_EQ(screen.Column(), 1);
}

TEST(Screen, LineEndOnTheLastRowScrollsWithABlankRowInTheCurrentColours) {
    Screen screen;
    screen.Write("first\nsecond");
    screen.MoveTo(1, 25);
    screen.Write("bottom");
    screen.SetColours(kYellow, kBlue);
    screen.LineEnd();
    // The scroll drops "first" and moves "bottom" from row 25 to 24; the new row takes the colours
    // set after both were written.
    EXPECT_EQ(screen.Text(1, 1, 6), "second");
    EXPECT_EQ(screen.Text(1, 24, 6), "bottom");
    EXPECT_EQ(screen.At(1, 25), (Cell{' ', kYellowOnBlue}));
    EXPECT_EQ(screen.At(80, 25), (Cell{' ', kYellowOnBlue}));
    EXPECT_EQ(screen.Row(), 25);
    EXPECT_EQ(screen.Column(), 1);
}

TEST(Screen, WritingTheLastCellScrolls) {
    Screen screen;
    screen.Write("top");
    screen.MoveTo(80, 25);
    // The wrap comes with the character itself, not with the next one: z is already on row 24 and
    // "top" is gone.
    screen.Write("z");
    EXPECT_EQ(screen.Text(80, 24, 1), "z");
    EXPECT_EQ(screen.Text(1, 1, 3), "   ");
    EXPECT_EQ(screen.Row(), 25);
    EXPECT_EQ(screen.Column(), 1);
}

TEST(Screen, MoveToClampsToTheScreen) {
    Screen screen;
    screen.MoveTo(0, 30);
    EXPECT_EQ(screen.Column(), 1);
    EXPECT_EQ(screen.Row(), 25);
    screen.MoveTo(81, -1);
    EXPECT_EQ(screen.Column(), 80);
    EXPECT_EQ(screen.Row(), 1);
}

TEST(Screen, EraseBackCrossesToThePreviousRowButNotAboveTheTop) {
    Screen screen;
    screen.MoveTo(80, 1);
    screen.Write("xy");  // x at (80,1), y at (1,2)
    // The first erases y and stops at (1,2); the second goes back over the edge to (80,1) and
    // erases x. From (1,1) there is nowhere to go.
    screen.EraseBack();
    screen.EraseBack();
    EXPECT_EQ(screen.Column(), 80);
    EXPECT_EQ(screen.Row(), 1);
    EXPECT_EQ(screen.Text(80, 1, 1), " ");
    EXPECT_EQ(screen.Text(1, 2, 1), " ");
    screen.MoveTo(1, 1);
    screen.EraseBack();
    EXPECT_EQ(screen.Column(), 1);
    EXPECT_EQ(screen.Row(), 1);
}

}  // namespace
}  // namespace relcalc

#include "terminal/painter.h"

#include <gtest/gtest.h>

#include "core/cp866.h"

namespace relcalc {
namespace {

TEST(Painter, SgrFollowsTheTextPalette) {
    struct Case {
        std::uint8_t attr;
        const char* sgr;
    };
    const Case cases[] = {
        {0x1E, "\x1b[0;93;44m"},   // yellow on blue: the program's colours
        {0x07, "\x1b[0;37;40m"},   // light gray on black
        {0x4F, "\x1b[0;97;41m"},   // white on red
        {0x73, "\x1b[0;36;47m"},   // cyan on light gray
        {0x86, "\x1b[0;33;100m"},  // brown on dark gray
    };
    for (const Case& c : cases)
        EXPECT_EQ(Painter::Sgr(c.attr), c.sgr) << int(c.attr);
}

TEST(Painter, FirstPaintDrawsEveryCellInUtf8AndPlacesTheCursor) {
    Screen screen;
    screen.SetColours(kYellow, kBlue);
    screen.Clear();
    screen.MoveTo(15, 2);
    screen.Write(Utf8ToCp866("РАСЧЕТ"));
    Painter painter;
    const std::string out = painter.Paint(screen);
    EXPECT_NE(out.find("\x1b[2J"), std::string::npos);
    EXPECT_NE(out.find("\x1b[0;93;44m"), std::string::npos);
    EXPECT_NE(out.find("РАСЧЕТ"), std::string::npos);
    // No other attribute is ever sent for a one-colour screen.
    EXPECT_EQ(out.find("\x1b[0;37"), std::string::npos);
    const std::string tail = "\x1b[2;21H\x1b[0;93;44m\x1b[?25h";
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

TEST(Painter, LaterPaintsSendOnlyTheCellsThatChanged) {
    Screen screen;
    screen.SetColours(kYellow, kBlue);
    screen.Clear();
    Painter painter;
    painter.Paint(screen);
    screen.MoveTo(38, 7);
    screen.Write("   12");
    const std::string out = painter.Paint(screen);
    // The three blanks are unchanged; "12" is sent from (41, 7) on.
    EXPECT_EQ(out, "\x1b[?25l\x1b[7;41H\x1b[0;93;44m12\x1b[7;43H\x1b[0;93;44m\x1b[?25h");
    painter.Invalidate();
    EXPECT_NE(painter.Paint(screen).find("\x1b[2J"), std::string::npos);
}

TEST(Painter, ShortGapsOfUnchangedCellsArePaintedOverLongOnesSkipped) {
    Screen screen;
    Painter painter;
    painter.Paint(screen);
    screen.Write("a  b");  // two unchanged blanks between a and b
    screen.MoveTo(40, 1);
    screen.Write("c");  // far away: reached by moving the cursor
    const std::string out = painter.Paint(screen);
    EXPECT_NE(out.find("\x1b[1;1H\x1b[0;37;40ma  b\x1b[1;40Hc"), std::string::npos) << out;
}

TEST(Painter, ControlBytesShowAsBlanks) {
    Screen screen;
    screen.PutChar(0x07);
    Painter painter;
    const std::string out = painter.Paint(screen);
    EXPECT_EQ(out.find('\x07'), std::string::npos);
}

TEST(Painter, AScreenThatDidNotChangeSendsNothing) {
    Painter painter;
    Screen screen;
    screen.Write("full line");
    painter.Paint(screen);
    EXPECT_EQ(painter.Paint(screen), "");
    // A cursor that moved is a change, though no cell changed.
    screen.MoveTo(1, 5);
    EXPECT_NE(painter.Paint(screen), "");
    EXPECT_EQ(painter.Paint(screen), "");
}

}  // namespace
}  // namespace relcalc

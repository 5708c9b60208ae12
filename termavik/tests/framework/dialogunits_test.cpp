#include <gtest/gtest.h>

#include "framework/dialogunits.h"

#include <QChar>
#include <QFontMetrics>

namespace {

TEST(MapDialogRectTest, QuarterWidthAndEighthHeightRounded) {
    const DialogBaseUnits u{6, 13};
    EXPECT_EQ(MapDialogRect(u, 4, 8, 40, 16), QRect(6, 13, 60, 26));
    // 276 * 6 / 4 = 414; 19 * 13 / 8 = 30.875 -> 31; 14 * 13 / 8 = 22.75 -> 23
    EXPECT_EQ(MapDialogRect(u, 276, 19, 50, 14), QRect(414, 31, 75, 23));
    // Halves round up: 1 * 6 / 4 = 1.5 -> 2; 4 * 13 / 8 = 6.5 -> 7
    EXPECT_EQ(MapDialogRect(u, 1, 4, 0, 0), QRect(2, 7, 0, 0));
}

// The base units of a font, by their definition: the average advance of the
// 52 letters of the Latin alphabet, each measured alone, rounded to whole
// pixels (halves up), and the font's line height. Decided for the fonts this
// machine has, whichever they are, so that a formula that only comes close
// (the font's own average width, a truncation) is caught.
TEST(BaseUnitsTest, AreTheAverageLetterWidthAndTheHeightOfTheFont) {
    const struct {
        const char* face;
        int points;
    } fonts[] = {{"MS Sans Serif", 8},    {"MS Sans Serif", 10},  {"MS Sans Serif", 16},
                 {"Liberation Serif", 9}, {"Liberation Mono", 8}, {"DejaVu Sans", 11}};
    for (const auto& f : fonts) {
        const QFont font = DialogFont(f.face, f.points);
        const QFontMetrics metrics(font);
        int total = 0;
        for (char c = 'A'; c <= 'Z'; ++c)
            total += metrics.horizontalAdvance(QChar(c)) +
                     metrics.horizontalAdvance(QChar(c - 'A' + 'a'));
        const DialogBaseUnits units = BaseUnitsOf(font);
        EXPECT_EQ(units.cx, (total + 26) / 52) << f.face << " " << f.points;
        EXPECT_EQ(units.cy, metrics.height()) << f.face << " " << f.points;
    }
}

TEST(BaseUnitsTest, GrowWithTheFont) {
    const DialogBaseUnits small = BaseUnitsOf(DialogFont("MS Sans Serif", 8));
    const DialogBaseUnits large = BaseUnitsOf(DialogFont("MS Sans Serif", 16));
    EXPECT_GT(large.cx, small.cx);
    EXPECT_GT(large.cy, small.cy);
}

}  // namespace

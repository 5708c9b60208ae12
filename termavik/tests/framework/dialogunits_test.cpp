#include <gtest/gtest.h>

#include "framework/dialogunits.h"

namespace {

TEST(MapDialogRectTest, QuarterWidthAndEighthHeightRounded) {
    const DialogBaseUnits u{6, 13};
    EXPECT_EQ(MapDialogRect(u, 4, 8, 40, 16), QRect(6, 13, 60, 26));
    // 276 * 6 / 4 = 414; 19 * 13 / 8 = 30.875 -> 31; 14 * 13 / 8 = 22.75 -> 23
    EXPECT_EQ(MapDialogRect(u, 276, 19, 50, 14), QRect(414, 31, 75, 23));
    // Halves round up: 1 * 6 / 4 = 1.5 -> 2; 4 * 13 / 8 = 6.5 -> 7
    EXPECT_EQ(MapDialogRect(u, 1, 4, 0, 0), QRect(2, 7, 0, 0));
}

TEST(BaseUnitsTest, FollowTheFont) {
    const DialogBaseUnits small = BaseUnitsOf(DialogFont("MS Sans Serif", 8));
    const DialogBaseUnits large = BaseUnitsOf(DialogFont("MS Sans Serif", 16));
    EXPECT_GE(small.cx, 4);
    EXPECT_LE(small.cx, 8);
    EXPECT_GE(small.cy, 9);
    EXPECT_LE(small.cy, 16);
    EXPECT_GT(large.cx, small.cx);
    EXPECT_GT(large.cy, small.cy);
}

}  // namespace

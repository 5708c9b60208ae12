#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "framework/dc.h"

namespace {

// The box of all pixels that differ from the background.
QRect InkBox(const QImage& img, QRgb background) {
    QRect box;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QImage Canvas() {
    QImage img(240, 120, QImage::Format_RGB32);
    img.fill(Qt::gray);
    return img;
}

struct AlignCase {
    unsigned align;
    QPoint at;
    // Which edges of the ink lie at the reference point (within the font's bearings).
    bool left, right, top, bottom;
};

class TextAlignTest : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignTest, ReferencePointFollowsAlignment) {
    QImage img = Canvas();
    const AlignCase& c = GetParam();
    {
        QPainter p(&img);
        CPainterDC dc(p);
        dc.SetTextAlign(c.align);
        dc.SetBkColor(Qt::white);
        ASSERT_TRUE(dc.TextOut(c.at.x(), c.at.y(), "Sкс = 0.140000"));
    }
    // The opaque background fills the text cell exactly, so its edges are exact.
    const QRect box = InkBox(img, QColor(Qt::gray).rgb());
    ASSERT_FALSE(box.isEmpty());
    if (c.left) {
        EXPECT_EQ(box.left(), c.at.x());
    }
    if (c.right) {
        EXPECT_EQ(box.right() + 1, c.at.x());
    }
    if (c.top) {
        EXPECT_EQ(box.top(), c.at.y());
    }
    if (c.bottom) {
        EXPECT_EQ(box.bottom() + 1, c.at.y());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Flags, TextAlignTest,
    ::testing::Values(AlignCase{TA_TOP | TA_LEFT, {10, 10}, true, false, true, false},
                      AlignCase{TA_BOTTOM | TA_RIGHT, {230, 110}, false, true, false, true},
                      AlignCase{TA_TOP | TA_RIGHT, {230, 10}, false, true, true, false}));

TEST(PainterDCTest, BaselineAlignmentPutsTheCellAboveAndBelowThePoint) {
    QImage img = Canvas();
    {
        QPainter p(&img);
        CPainterDC dc(p);
        dc.SetTextAlign(TA_BASELINE | TA_CENTER);
        dc.TextOut(120, 60, "Sз = 2.026000");
    }
    const QRect box = InkBox(img, QColor(Qt::gray).rgb());
    EXPECT_LT(box.top(), 60);
    EXPECT_GT(box.bottom(), 60);
    EXPECT_LE(std::abs(box.center().x() - 120), 1);
}

TEST(PainterDCTest, DefaultsAreBlackOnOpaqueWhiteTopLeft) {
    QImage img = Canvas();
    QPainter p(&img);
    CPainterDC dc(p);
    EXPECT_EQ(dc.GetTextColor(), QColor(Qt::black));
    EXPECT_EQ(dc.GetBkColor(), QColor(Qt::white));
    EXPECT_EQ(dc.GetBkMode(), BkMode::Opaque);
    EXPECT_EQ(dc.GetTextAlign(), TA_TOP | TA_LEFT);
    EXPECT_EQ(dc.GetCurrentFont(), StockFont());
}

TEST(PainterDCTest, TextColourAndTransparentBackground) {
    QImage img = Canvas();
    {
        QPainter p(&img);
        CPainterDC dc(p);
        dc.SetBkMode(BkMode::Transparent);
        dc.SetTextColor(Qt::red);
        dc.TextOut(10, 10, "lz = 3.310000");
    }
    bool red = false, white = false;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            red |= img.pixel(x, y) == QColor(Qt::red).rgb();
            white |= img.pixel(x, y) == QColor(Qt::white).rgb();
        }
    }
    EXPECT_TRUE(red);
    EXPECT_FALSE(white);
}

TEST(PainterDCTest, SelectedFontDecidesTheCellHeight) {
    auto cellHeight = [](int pixelSize) {
        QImage img = Canvas();
        {
            QPainter p(&img);
            CPainterDC dc(p);
            QFont f = dc.GetCurrentFont();
            f.setPixelSize(pixelSize);
            const QFont old = dc.SelectFont(f);
            EXPECT_NE(old.pixelSize(), pixelSize);
            dc.TextOut(0, 0, "tm1");
        }
        return InkBox(img, QColor(Qt::gray).rgb()).height();
    };
    EXPECT_GT(cellHeight(30), cellHeight(10) + 10);
}

}  // namespace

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

// The reference point is the top left of the text cell, which the background
// colour fills exactly, so the cell's edges are exact.
TEST(PainterDCTest, RunStandsWithItsCellAtTheReferencePoint) {
    QImage img = Canvas();
    {
        QPainter p(&img);
        CPainterDC dc(p);
        dc.SetBkColor(Qt::white);
        ASSERT_TRUE(dc.TextOut(10, 10, "Sкс = 0.140000"));
    }
    const QRect box = InkBox(img, QColor(Qt::gray).rgb());
    ASSERT_FALSE(box.isEmpty());
    EXPECT_EQ(box.topLeft(), QPoint(10, 10));
}

TEST(PainterDCTest, DefaultsAreBlackOnWhite) {
    QImage img = Canvas();
    QPainter p(&img);
    CPainterDC dc(p);
    EXPECT_EQ(dc.GetTextColor(), QColor(Qt::black));
    EXPECT_EQ(dc.GetBkColor(), QColor(Qt::white));
    EXPECT_EQ(dc.GetCurrentFont(), StockFont());
}

TEST(PainterDCTest, TextColourOnTheBackgroundColour) {
    QImage img = Canvas();
    {
        QPainter p(&img);
        CPainterDC dc(p);
        dc.SetBkColor(Qt::blue);
        dc.SetTextColor(Qt::red);
        dc.TextOut(10, 10, "lz = 3.310000");
    }
    bool red = false, blue = false;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            red |= img.pixel(x, y) == QColor(Qt::red).rgb();
            blue |= img.pixel(x, y) == QColor(Qt::blue).rgb();
        }
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(blue);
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

// A cell left unfilled because the surface already shows the background
// colour must come out as the filled one; any other colour, or a surface the
// context was not told of, is still filled.
TEST(PainterDCTest, CellOnASurfaceOfItsColourLooksFilled) {
    struct Case {
        QColor surface;     // what the canvas shows and the context is told
        QColor background;  // the context's background colour
    };
    const Case cases[] = {
        {Qt::white, Qt::white},
        {Qt::white, Qt::blue},
        {Qt::white, QColor(0, 0, 255, 128)},
        {QColor(0, 0, 255, 128), QColor(0, 0, 255, 128)},
    };
    for (const Case& c : cases) {
        auto draw = [&c](bool tell) {
            QImage img(240, 60, QImage::Format_ARGB32_Premultiplied);
            img.fill(c.surface);
            QPainter p(&img);
            CPainterDC dc(p);
            dc.SetBkColor(c.background);
            if (tell) dc.SetSurfaceColor(c.surface);
            dc.TextOut(10, 10, "СИГМАкс = 1.120000");
            return img;
        };
        EXPECT_TRUE(draw(true) == draw(false))
            << qPrintable(c.surface.name(QColor::HexArgb)) << " under "
            << qPrintable(c.background.name(QColor::HexArgb));
    }
}

}  // namespace

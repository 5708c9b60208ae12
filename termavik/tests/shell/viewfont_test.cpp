// The view draws its lines in a font of its own: a large desktop font changes
// the menus and bars, never the spacing of the result lines.
#include "tests/shell/shell_harness.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMenuBar>

namespace {

// The rows of the image that carry anything but the background, as runs of
// consecutive rows [first, last].
std::vector<std::pair<int, int>> InkedRowRuns(const QImage& image, QRgb background) {
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < image.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = image.pixel(x, y) != background;
        if (!inked) continue;
        if (!runs.empty() && runs.back().second == y - 1)
            runs.back().second = y;
        else
            runs.push_back({y, y});
    }
    return runs;
}

// An 18-point desktop font for one test, and the font before it afterwards.
class LargeDesktopFont : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = QApplication::font();
        QFont large = saved_;
        large.setPointSize(18);
        QApplication::setFont(large);
    }
    void TearDown() override { QApplication::setFont(saved_); }

  private:
    QFont saved_;
};

TEST_F(LargeDesktopFont, TheNineLinesStayApartAndTheMenusFollowTheDesktop) {
    TestApp app;
    ASSERT_TRUE(StartAnswering(app, {}, true));
    CTermavikView* view = View(app);
    ASSERT_NE(view, nullptr);
    EXPECT_LE(QFontMetrics(StockFont()).height(), 20);
    EXPECT_EQ(Frame(app)->menuBar()->font().pointSize(), 18);

    Frame(app)->resize(600, 400);
    Settle();
    const QImage image = view->viewport()->grab().toImage();
    ASSERT_GT(image.height(), 10 + 20 * 9);
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    // Line k is drawn from y = 10 + 20k: its ink stays inside its own step.
    const auto runs = InkedRowRuns(image, background);
    ASSERT_EQ(runs.size(), 9u);
    for (int k = 0; k < 9; ++k) {
        EXPECT_GE(runs[k].first, 10 + 20 * k) << "line " << k;
        EXPECT_LT(runs[k].second, 10 + 20 * (k + 1)) << "line " << k;
    }
}

}  // namespace

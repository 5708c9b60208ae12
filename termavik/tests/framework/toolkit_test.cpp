#include <gtest/gtest.h>

#include "framework/dialogunits.h"
#include "framework/toolkit.h"
#include "tests/support/qstring_print.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

// The toolkit set-up changes the application's style and font: each test
// gets them back as they were for the tests that follow.
class ToolkitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        font_ = QApplication::font();
        styleName_ = QApplication::style()->name();
        InitializeToolkit();
    }
    void TearDown() override {
        QApplication::setStyle(styleName_);
        QApplication::setFont(font_);
    }

    QFont font_;
    QString styleName_;
};

bool ImagePluginsLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// Runs `build` in a fresh process of this program, where no other test has
// loaded anything yet, and expects it to leave the image plugins unloaded.
// (In this process an earlier test may well have loaded them.)
void ExpectNoImagePluginsLoadedBy(const std::function<void()>& build) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (ImagePluginsLoaded()) std::_Exit(2);  // loaded before `build` ran
            build();
            std::_Exit(ImagePluginsLoaded() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "")
        << "exit code 1: loaded while building; 2: already loaded at the start";
}

QImage Drawn(const QIcon& icon, int extent) {
    return icon.pixmap(QSize(extent, extent)).toImage();
}

TEST_F(ToolkitTest, BarsAreBuiltWithoutReadingTheOverflowImages) {
    ExpectNoImagePluginsLoadedBy([] {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&File"));
        window.addToolBar(QStringLiteral("Standard"))->addAction(QStringLiteral("New"));
    });
}

// Fusion draws a group box's frame from an image; ours draws it with lines
// that look the same, at the same place under the title, and reads no image.
TEST_F(ToolkitTest, GroupBoxFrameLooksLikeFusionsWithoutReadingImages) {
    if (styleName_.compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        GTEST_SKIP() << "the platform style is " << styleName_.toStdString();
    struct Case {
        const char* title;
        bool checkable;  // a check box in the title takes its room even without a text
        QSize size;
    };
    const Case cases[] = {
        {"Тип корпуса", false, {150, 60}},
        {"", false, {90, 40}},
        {"", true, {300, 100}},
        {"Объемы элементов", false, {200, 130}},  // drawn in several bands of rows
    };
    auto drawOurs = [&] {
        std::vector<QImage> images;
        for (const Case& c : cases) {
            QGroupBox box(QString::fromUtf8(c.title));
            box.setCheckable(c.checkable);
            box.resize(c.size);
            images.push_back(box.grab().toImage());
        }
        return images;
    };
    ExpectNoImagePluginsLoadedBy([&] { drawOurs(); });
    const std::vector<QImage> ours = drawOurs();

    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        QGroupBox box(QString::fromUtf8(cases[i].title));
        box.setCheckable(cases[i].checkable);
        box.setStyle(fusion.get());
        box.resize(cases[i].size);
        const QImage theirs = box.grab().toImage();
        // A frame one pixel off would differ by the outline's full contrast
        // (about 24 levels); the shading of a rounded corner by less.
        int worst = 0;
        for (int y = 0; y < theirs.height(); ++y) {
            for (int x = 0; x < theirs.width(); ++x) {
                const QRgb a = ours[i].pixel(x, y), b = theirs.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        }
        EXPECT_LE(worst, 12) << "case " << i;
    }
}

// Ours draws a main window's toolbar in tiles, so that its edge lines
// stay out of the raster engine's thread pool: the pixels must be Fusion's to
// the last bit, for bars that end inside a tile and for bars along every side.
TEST_F(ToolkitTest, MainWindowToolbarIsDrawnExactlyAsFusionDrawsIt) {
    if (styleName_.compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        GTEST_SKIP() << "the platform style is " << styleName_.toStdString();
    struct Case {
        QRect rect;
        Qt::ToolBarArea area;
        QStyleOptionToolBar::ToolBarPosition line;
    };
    const Case cases[] = {
        {{0, 20, 640, 29}, Qt::TopToolBarArea, QStyleOptionToolBar::OnlyOne},
        {{3, 0, 130, 31}, Qt::TopToolBarArea, QStyleOptionToolBar::Beginning},
        {{0, 0, 200, 30}, Qt::BottomToolBarArea, QStyleOptionToolBar::OnlyOne},
        {{0, 0, 28, 300}, Qt::LeftToolBarArea, QStyleOptionToolBar::OnlyOne},
        {{10, 5, 28, 70}, Qt::RightToolBarArea, QStyleOptionToolBar::End},
    };
    QMainWindow window;  // Fusion shades only the toolbars of a main window
    QToolBar* bar = window.addToolBar(QStringLiteral("Standard"));
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    for (const Case& c : cases) {
        QStyleOptionToolBar option;
        option.initFrom(bar);
        option.rect = c.rect;
        option.toolBarArea = c.area;
        option.positionOfLine = c.line;
        const bool horizontal = c.area == Qt::TopToolBarArea || c.area == Qt::BottomToolBarArea;
        option.state.setFlag(QStyle::State_Horizontal, horizontal);
        auto draw = [&](const QStyle& style) {
            QImage image(700, 400, QImage::Format_ARGB32_Premultiplied);
            image.fill(option.palette.window().color());
            QPainter painter(&image);
            style.drawControl(QStyle::CE_ToolBar, &option, &painter, bar);
            return image;
        };
        QImage blank(700, 400, QImage::Format_ARGB32_Premultiplied);
        blank.fill(option.palette.window().color());
        const QImage ours = draw(*QApplication::style());
        const std::string where = std::to_string(c.rect.width()) + "x" +
                                  std::to_string(c.rect.height()) + " bar, area " +
                                  std::to_string(c.area);
        EXPECT_FALSE(ours == blank) << where << ": nothing drawn";
        EXPECT_TRUE(ours == draw(*fusion)) << where;
    }
}

TEST_F(ToolkitTest, OverflowChevronIsThePlatformStylesOwn) {
    const std::unique_ptr<QStyle> platform(QStyleFactory::create(styleName_));
    ASSERT_NE(platform, nullptr);
    struct Case {
        QStyle::StandardPixmap which;
        Qt::LayoutDirection direction;
    };
    const Case cases[] = {
        {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight},
        {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft},
        {QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight},
    };
    for (const Case& c : cases) {
        QStyleOption option;
        option.direction = c.direction;
        const QIcon icon = QApplication::style()->standardIcon(c.which, &option);
        const QIcon expected = platform->standardIcon(c.which, &option);
        EXPECT_FALSE(icon.isNull());
        for (int extent : {8, 16, 32}) {
            EXPECT_EQ(Drawn(icon, extent), Drawn(expected, extent))
                << "icon " << c.which << ", direction " << c.direction << ", " << extent << " px";
        }
    }

    // And on the button a narrow toolbar really shows.
    QToolBar bar;
    for (int i = 0; i < 12; ++i)
        bar.addAction(QStringLiteral("Action %1").arg(i));
    bar.resize(60, 30);
    bar.show();
    auto* overflow = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(overflow, nullptr);
    QStyleOption plain;
    plain.initFrom(overflow);
    EXPECT_EQ(
        Drawn(overflow->icon(), 16),
        Drawn(platform->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &plain), 16));
}

TEST_F(ToolkitTest, WholeProgramUsesTheDialogFaceAtThePlatformSize) {
    const QFont font = QApplication::font();
    EXPECT_EQ(QFontInfo(font).family(), QFontInfo(DialogFont("MS Sans Serif", 8)).family());
    EXPECT_EQ(font.pointSizeF(), font_.pointSizeF());
    EXPECT_EQ(font.weight(), font_.weight());
}

int ThreadsOfThisProcess() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

// Drawing a tall frame in one piece makes Qt start its pool of painting
// threads and wait for them, which costs the start-up more than the drawing.
TEST_F(ToolkitTest, TallGroupBoxFrameIsDrawnWithoutStartingThreads) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const int before = ThreadsOfThisProcess();
            QGroupBox box(QStringLiteral("Параметры плат"));
            box.resize(400, 300);
            box.grab();
            std::_Exit(ThreadsOfThisProcess() == before ? 0 : 1);
        },
        testing::ExitedWithCode(0), "")
        << "exit code 1: a thread was started while drawing";
}

// Likewise a main window's toolbar, whose edge lines run across the window.
TEST_F(ToolkitTest, MainWindowToolbarIsDrawnWithoutStartingThreads) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const int before = ThreadsOfThisProcess();
            QMainWindow window;
            window.addToolBar(QStringLiteral("Standard"))->addAction(QStringLiteral("New"));
            window.resize(640, 480);
            window.grab();
            std::_Exit(ThreadsOfThisProcess() == before ? 0 : 1);
        },
        testing::ExitedWithCode(0), "")
        << "exit code 1: a thread was started while drawing";
}

}  // namespace

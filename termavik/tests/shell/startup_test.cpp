// Start-up: the input dialog comes before the main window, and its answer
// decides what the view shows for the rest of the run.
#include "tests/shell/shell_harness.h"

#include "framework/controlbars.h"
#include "framework/doctemplate.h"
#include "rules/commandids.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMessageBox>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

namespace {

// Calls OnDraw directly on a recording context, so the text and positions can be compared exactly,
// without a paint event or pixels.
std::vector<TextRun> Drawn(CTermavikView* view) {
    RecordingDC dc;
    view->OnDraw(&dc);
    return dc.runs;
}

TEST(Startup, DialogRunsBeforeTheMainWindowExistsOnScreen) {
    TestApp app;
    bool seen = false;
    WhenModal([&](QWidget* dialog) {
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Исходные данные"));
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMainWindow*>(w)) {
                EXPECT_FALSE(w->isVisible()) << "main window shown before the dialog closed";
            }
        }
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        // The script has to press a button itself: Start stays in the dialog's loop until the
        // dialog closes.
        PressButton(dialog, QStringLiteral("Расчет"));
    });
    ASSERT_TRUE(app.Start({}));
    Settle();
    EXPECT_TRUE(seen);
    ASSERT_NE(Frame(app), nullptr);
    EXPECT_TRUE(Frame(app)->isVisible());
    EXPECT_EQ(app.m_pMainWnd, Frame(app));
    EXPECT_EQ(Frame(app)->windowTitle(), QStringLiteral("Untitled - termavik"));
}

TEST(Startup, AcceptedDialogDrawsTheNineDefaultLines) {
    TestApp app;
    ASSERT_TRUE(StartAnswering(app, {}, true));
    CTermavikView* view = View(app);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Accepted(), 1);
    EXPECT_EQ(Drawn(view), RunsOf(kSealedLines));
    EXPECT_EQ(view->accessibleName(), QStringLiteral("Результаты"));
    EXPECT_EQ(view->accessibleDescription(), QtLines(kSealedLines).join(u'\n'));

    // The painted window really carries text at the top left, none above y = 10.
    const QImage image = view->viewport()->grab().toImage();
    // The bottom right corner stands for the background, which holds as long as no text reaches
    // it.
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    // Looks at rows from top up to but not including bottom, in the first 200 columns, and stops
    // at the image's edges.
    auto inked = [&](int top, int bottom) {
        for (int y = top; y < bottom && y < image.height(); ++y)
            for (int x = 0; x < 200 && x < image.width(); ++x)
                if (image.pixel(x, y) != background) return true;
        return false;
    };
    EXPECT_FALSE(inked(0, 9));
    EXPECT_TRUE(inked(10, 30));
}

TEST(Startup, CancelledDialogLeavesTheViewEmptyForTheWholeRun) {
    TestApp app;
    // Cancelling is not a failed start-up: Start still returns true and the window opens, with an
    // empty view.
    ASSERT_TRUE(StartAnswering(app, {}, false));
    CTermavikView* view = View(app);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Accepted(), 0);
    EXPECT_TRUE(Drawn(view).empty());
    EXPECT_TRUE(view->accessibleDescription().isEmpty());

    // New and Open reuse the view: the dialog never comes back.
    const QString file = app.dir.filePath("unit");
    WriteFile(file);
    // One answer for the one Open below; a further prompt would find the list empty and count as
    // cancelled.
    app.fileAnswers = {file};
    bool dialogAgain = false;
    // Not required, so the test passes when no window appears. If one does, it is cancelled and
    // the flag records it.
    WhenModal(
        [&](QWidget* w) {
            dialogAgain = true;
            PressButton(w, QStringLiteral("Отмена"));
        },
        300, false);
    Frame(app)->Action(ids::kFileNew)->trigger();
    Frame(app)->Action(ids::kFileOpen)->trigger();
    // Longer than the 300 ms of the wait above, to give a late dialog time to show up.
    QTest::qWait(400);
    EXPECT_EQ(View(app), view);
    EXPECT_EQ(view->Accepted(), 0);
    EXPECT_TRUE(Drawn(view).empty());
    // The title proves that Open really loaded the file, so the empty view is not just the result
    // of a command that did nothing.
    EXPECT_EQ(Frame(app)->windowTitle(), QStringLiteral("unit - termavik"));
    EXPECT_FALSE(dialogAgain);
}

// A frame that cannot build its bars is a failed start-up, reported once.
TEST(Startup, MissingToolbarResourceEndsTheStartUp) {
    TestApp app;
    // Has to happen before Start, which builds the frame and its toolbar from these resources.
    app.m_resources.toolbars.clear();
    QString message;
    // Two modal windows come up within Start, the input dialog and then the error message, so both
    // answers are arranged beforehand.
    AcceptThenCloseMessage(&message);
    EXPECT_FALSE(app.Start({}));
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(app.ExitCode(), 1);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(Frame(app), nullptr);
}

TEST(Startup, SettingsLiveUnderTheWizardKey) {
    TestApp app;
    ASSERT_TRUE(StartAnswering(app, {}, true));
    const auto settings = app.Settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->organizationName(),
              QStringLiteral("Local AppWizard-Generated Applications"));
    EXPECT_EQ(settings->applicationName(), QStringLiteral("termavik"));
    EXPECT_EQ(app.m_pszAppName, QStringLiteral("termavik"));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0.1"));
}

// The scroll range covers every drawn line: scrolled to the end, a small
// window shows the last line whole.
TEST(Startup, ScrollSizeIsTheExtentOfTheDrawnLines) {
    TestApp app;
    ASSERT_TRUE(StartAnswering(app, {}, true));
    CTermavikView* view = View(app);
    const QSize extent = view->DrawnExtent();
    EXPECT_EQ(ScrollSizesProbe::Total(*view), extent);
    // The ninth line starts at 10 + 20 * 8 = 170, so an extent that includes its height must be
    // larger than that.
    EXPECT_GT(extent.height(), 170);
    EXPECT_GT(extent.width(), 100);

    // Smaller than the extent's height of more than 170, which forces vertical scrolling.
    Frame(app)->resize(160, 160);
    Settle();
    const QSize area = view->viewport()->size();
    ASSERT_LT(area.height(), extent.height());
    // A scroll bar's maximum is the total less the visible part: an extent of 190 in an area of
    // 100 gives 90, which puts the last line's bottom at the window's edge. The width may fit
    // entirely, hence the floor of 0.
    EXPECT_EQ(view->verticalScrollBar()->maximum(), extent.height() - area.height());
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), std::max(0, extent.width() - area.width()));
}

TEST(Startup, CancelledViewHasNothingToScroll) {
    TestApp app;
    ASSERT_TRUE(StartAnswering(app, {}, false));
    // QSize counts as empty once either side is zero or less, so the vertical range is checked
    // separately.
    EXPECT_TRUE(ScrollSizesProbe::Total(*View(app)).isEmpty());
    EXPECT_EQ(View(app)->verticalScrollBar()->maximum(), 0);
}

}  // namespace

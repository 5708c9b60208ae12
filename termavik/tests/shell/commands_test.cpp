// The menu, toolbar, keys and status bar of the main window, and what File
// New, Open and Save do to the one document.
#include "tests/shell/shell_harness.h"

#include "framework/controlbars.h"
#include "framework/document.h"
#include "rules/commandids.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// The fixture is built anew for each test, with its own TestApp, so file answers and recorded
// prompts do not carry over. The frame and view pointers are borrowed from the started
// application, not owned here.
class Commands : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // frame that did not come up.
        ASSERT_TRUE(StartAnswering(app, {}, true));
        frame = Frame(app);
        view = View(app);
        ASSERT_NE(frame, nullptr);
    }
    // Triggers the action itself, past menu and toolbar, then lets the events it caused run, so a
    // test can check the outcome straight after.
    void Run(int id) {
        frame->Action(id)->trigger();
        Settle();
    }
    QString MakeFile(const QString& name, const QByteArray& content) {
        const QString path = app.dir.filePath(name);
        WriteFile(path, content);
        return path;
    }
    // Has the view draw into a recording device instead of the screen, so the lines can be
    // compared without waiting for a repaint.
    QStringList Lines() {
        RecordingDC dc;
        view->OnDraw(&dc);
        return QtLines(dc.Texts());
    }

    TestApp app;
    CMainFrame* frame = nullptr;
    CTermavikView* view = nullptr;
};

// Flattens the menu bar into one list: a top-level title, then its items, with "-" for a
// separator. The comparison therefore covers order, mnemonics and the key text after the tab at
// once.
TEST_F(Commands, MenuHoldsEveryItemInOrder) {
    QStringList items;
    for (QAction* top : frame->menuBar()->actions()) {
        items.append(top->text());
        for (QAction* a : top->menu()->actions())
            items.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    EXPECT_EQ(items, (QStringList{"&File",
                                  "&New\tCtrl+N",
                                  "&Open...\tCtrl+O",
                                  "&Save\tCtrl+S",
                                  "Save &As...",
                                  "-",
                                  "&Print...\tCtrl+P",
                                  "Print Pre&view",
                                  "P&rint Setup...",
                                  "-",
                                  "E&xit",
                                  "&Edit",
                                  "&Undo\tCtrl+Z",
                                  "-",
                                  "Cu&t\tCtrl+X",
                                  "&Copy\tCtrl+C",
                                  "&Paste\tCtrl+V",
                                  "&View",
                                  "&Toolbar",
                                  "&Status Bar",
                                  "&Help",
                                  "&About termavik..."}));
}

TEST_F(Commands, EditCommandsAreDisabledInMenuToolbarAndKeys) {
    struct Case {
        int id;
        QList<QKeySequence> keys;
    };
    const Case cases[] = {
        {ids::kEditUndo, {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
        {ids::kEditCut, {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}},
        {ids::kEditCopy, {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
        {ids::kEditPaste, {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}},
    };
    QToolBar* bar = frame->ToolBar();
    for (const Case& c : cases) {
        QAction* action = frame->Action(c.id);
        SCOPED_TRACE(action->text().toStdString());
        EXPECT_FALSE(action->isEnabled());
        // Both keys must be bound although the command is disabled; below, the first of them is
        // pressed.
        for (const QKeySequence& key : c.keys)
            EXPECT_TRUE(action->shortcuts().contains(key)) << key.toString().toStdString();
        // Undo has no toolbar button, so widgetForAction gives null for it and this check is
        // skipped.
        if (QWidget* button = bar->widgetForAction(action)) {
            EXPECT_FALSE(button->isEnabled());
        }
        QSignalSpy fired(action, &QAction::triggered);
        // Window shortcuts need an active window; without one the key press would prove nothing.
        frame->activateWindow();
        QTest::keyClick(view, c.keys[0][0].key(), c.keys[0][0].keyboardModifiers());
        EXPECT_EQ(fired.count(), 0);
    }
    // The counterpart: these commands stay enabled, so the result above does not come from
    // everything being switched off.
    for (int id : {ids::kFileNew, ids::kFileOpen, ids::kFileSave, ids::kFileSaveAs, ids::kFilePrint,
                   ids::kFilePrintPreview, ids::kFilePrintSetup, ids::kAppExit, ids::kAppAbout})
        EXPECT_TRUE(frame->Action(id)->isEnabled()) << id;
}

TEST_F(Commands, PaneKeysAreBoundAndHarmless) {
    // Comparing the whole list also rules out a second shortcut.
    EXPECT_EQ(frame->Action(ids::kNextPane)->shortcuts(), QList<QKeySequence>{QKeySequence("F6")});
    EXPECT_EQ(frame->Action(ids::kPrevPane)->shortcuts(),
              QList<QKeySequence>{QKeySequence("Shift+F6")});
    EXPECT_TRUE(frame->Action(ids::kNextPane)->isEnabled());
    QTest::keyClick(view, Qt::Key_F6);
    QTest::keyClick(view, Qt::Key_F6, Qt::ShiftModifier);
    // The same pointer means that the pane keys did not replace the view.
    EXPECT_EQ(View(app), view);
}

// A disabled item of the Edit menu can be highlighted, and its prompt shows
// in the status bar as long as it is.
TEST_F(Commands, HighlightedDisabledMenuItemsShowTheirPrompts) {
    frame->show();
    QMenu* edit = nullptr;
    for (QAction* top : frame->menuBar()->actions()) {
        if (top->text() == QStringLiteral("&Edit")) edit = top->menu();
    }
    ASSERT_NE(edit, nullptr);
    // Making the entry active on the visible menu bar opens its menu, which must be on screen
    // before the mouse can hover over its items.
    frame->menuBar()->setActiveAction(edit->menuAction());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
    const struct {
        int id;
        const char* prompt;
    } cases[] = {
        {ids::kEditUndo, "Undo the last action"},
        {ids::kEditCut, "Cut the selection and put it on the Clipboard"},
        {ids::kEditCopy, "Copy the selection and put it on the Clipboard"},
        {ids::kEditPaste, "Insert Clipboard contents"},
    };
    for (const auto& c : cases) {
        QAction* action = frame->Action(c.id);
        SCOPED_TRACE(c.prompt);
        ASSERT_FALSE(action->isEnabled());
        // Hovering is what highlights an item, and the highlight sends its status tip to the
        // frame, whose first pane shows it.
        QTest::mouseMove(edit, edit->actionGeometry(action).center());
        EXPECT_EQ(edit->activeAction(), action);
        EXPECT_EQ(frame->StatusBar()->PaneText(0), QString::fromUtf8(c.prompt));
    }
    // An open popup grabs mouse and keyboard, so it is closed before the frame is hidden.
    edit->close();
    frame->menuBar()->setActiveAction(nullptr);
    frame->hide();
}

TEST_F(Commands, ToolbarButtonSendsTheMenuCommand) {
    const QString target = app.dir.filePath("from-button");
    // The document is still untitled, so Save asks for a name and gets this one.
    app.fileAnswers = {target};
    auto* button = qobject_cast<QToolButton*>(
        frame->ToolBar()->widgetForAction(frame->Action(ids::kFileSave)));
    ASSERT_NE(button, nullptr);
    // Clicks the real button rather than calling Run, so the link from button to command is tested
    // too.
    button->click();
    Settle();
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("from-button - termavik"));
}

TEST_F(Commands, PrintSetupShowsThePageSetupDialog) {
    bool shown = false;
    // The handler is set before the command runs, because a modal dialog holds Run until something
    // closes it.
    WhenModal([&](QWidget* w) {
        shown = qobject_cast<QPageSetupDialog*>(w) != nullptr;
        static_cast<QDialog*>(w)->reject();
    });
    Run(ids::kFilePrintSetup);
    EXPECT_TRUE(shown);
}

TEST_F(Commands, ToolbarHasEightButtonsWithSeparatorsAndTips) {
    QStringList layout;
    // Separators become "|", so the one comparison checks grouping and tips: eight buttons and
    // three separators, eleven entries.
    for (QAction* a : frame->ToolBar()->actions())
        layout.append(a->isSeparator() ? QStringLiteral("|") : a->toolTip());
    EXPECT_EQ(layout, (QStringList{"New", "Open", "Save", "|", "Cut", "Copy", "Paste", "|", "Print",
                                   "|", "About"}));
    for (QAction* a : frame->ToolBar()->actions()) {
        if (!a->isSeparator()) {
            EXPECT_FALSE(a->icon().isNull());
        }
    }
    EXPECT_EQ(frame->ToolBar()->iconSize(), QSize(16, 15));
    EXPECT_EQ(frame->toolBarArea(frame->ToolBar()), Qt::TopToolBarArea);
    EXPECT_EQ(frame->ToolBar()->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_TRUE(frame->ToolBar()->isMovable());
    EXPECT_TRUE(frame->ToolBar()->isFloatable());
}

TEST_F(Commands, BarsToggleFromTheViewMenuWithCheckMarks) {
    for (int id : {ids::kToolBar, ids::kStatusBar}) {
        QWidget* bar = frame->GetControlBar(id);
        QAction* item = frame->Action(id);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(item->isChecked());
        // isVisible() also needs visible parents, so this holds only while the frame itself is
        // shown.
        EXPECT_TRUE(bar->isVisible());
        Run(id);
        EXPECT_FALSE(bar->isVisible());
        EXPECT_FALSE(item->isChecked());
        // The second run brings the bar back, which shows that the command toggles rather than
        // just hides.
        Run(id);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_TRUE(item->isChecked());
    }
}

TEST_F(Commands, StatusBarShowsReadyPromptsAndKeyPanes) {
    CStatusBar* bar = frame->StatusBar();
    ASSERT_EQ(bar->PaneCount(), 4);
    EXPECT_EQ(bar->PaneText(0), QStringLiteral("Ready"));
    // Sends the frame the event Qt sends when a menu item is highlighted; the empty tip further
    // down is what Qt sends when the highlight ends, and it brings "Ready" back.
    QStatusTipEvent prompt(frame->Action(ids::kFileSave)->statusTip());
    QApplication::sendEvent(frame, &prompt);
    EXPECT_EQ(bar->PaneText(0), QStringLiteral("Save the active document"));
    QStatusTipEvent idle{QString()};
    QApplication::sendEvent(frame, &idle);
    EXPECT_EQ(bar->PaneText(0), QStringLiteral("Ready"));
    // The window system's modifier state comes with each key event: Caps
    // Lock as bit 1, Num Lock as bit 4 on X11.
    struct Case {
        quint32 state;
        QString caps, num;
    };
    // The order matters: the second case needs "CAP" to go out as "NUM" comes on, and the last
    // needs both to clear. 0x12 is 0x02 | 0x10, so both show; 0x01 has neither bit.
    for (const Case& c : {Case{0x02, "CAP", ""}, Case{0x10, "", "NUM"}, Case{0x12, "CAP", "NUM"},
                          Case{0x01, "", ""}}) {
        // The state goes in as the native modifiers, since Qt's own modifier flags have none for
        // Caps Lock or Num Lock.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 38, 97, c.state, "a");
        QApplication::sendEvent(view, &key);
        EXPECT_EQ(bar->PaneText(1), c.caps) << c.state;
        EXPECT_EQ(bar->PaneText(2), c.num) << c.state;
        EXPECT_EQ(bar->PaneText(3), QString()) << c.state;
    }
}

TEST_F(Commands, NewKeepsTheViewAndRedrawsTheSameLines) {
    const QStringList before = Lines();
    int paints = 0;
    // Counts paint events and returns false, so that they still reach the viewport and the view
    // draws as usual.
    struct Counter : QObject {
        int* n;
        explicit Counter(int* c) : n(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++*n;
            return false;
        }
    } counter(&paints);
    // A scroll area paints on its viewport, so a filter on the view itself would miss these
    // events.
    view->viewport()->installEventFilter(&counter);
    Run(ids::kFileNew);
    view->viewport()->removeEventFilter(&counter);
    EXPECT_EQ(View(app), view);
    EXPECT_EQ(Lines(), before);
    EXPECT_EQ(before.size(), 9);
    // Qt may merge repaints, so the exact number is not fixed; one is enough to show that the view
    // was redrawn.
    EXPECT_GT(paints, 0);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Untitled - termavik"));
}

TEST_F(Commands, UntitledSaveAsksForANameAndWritesZeroBytes) {
    const QString target = app.dir.filePath("first");
    app.fileAnswers = {target};
    Run(ids::kFileSave);
    // The prompt is recorded with the name it proposed, here the untitled document's own.
    EXPECT_EQ(app.promptedNames, QStringList{"save:Untitled"});
    ASSERT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(QFileInfo(target).size(), 0);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("first - termavik"));

    // Once named, Save asks nothing and empties the file it overwrites.
    WriteFile(target, "old content");
    Run(ids::kFileSave);
    // The count stays at 1 from the first save, so the second did not ask. The 11 bytes of "old
    // content" are gone, since the document writes nothing in their place.
    EXPECT_EQ(app.promptedNames.size(), 1);
    EXPECT_EQ(QFileInfo(target).size(), 0);
}

TEST_F(Commands, SaveAsAlwaysAsksAndCancelWritesNothing) {
    // No answer is queued yet, so the prompt ends as a cancel and the title must stay.
    Run(ids::kFileSaveAs);
    EXPECT_EQ(app.promptedNames.size(), 1);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Untitled - termavik"));
    const QString target = app.dir.filePath("second");
    app.fileAnswers = {target};
    Run(ids::kFileSaveAs);
    EXPECT_EQ(QFileInfo(target).size(), 0);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("second - termavik"));
}

TEST_F(Commands, OpenChangesOnlyTheTitleAndLeavesTheFileAlone) {
    const QStringList before = Lines();
    const QString file = MakeFile("unit.dat", "some bytes");
    app.fileAnswers = {file};
    Run(ids::kFileOpen);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("unit.dat - termavik"));
    EXPECT_EQ(Lines(), before);
    EXPECT_EQ(View(app), view);
    // "some bytes" is 10 bytes long, so the file was neither emptied nor extended.
    EXPECT_EQ(QFileInfo(file).size(), 10);
    EXPECT_FALSE(frame->GetActiveDocument()->IsModified());
}

TEST_F(Commands, FailedOpenIsReportedAndChangesNothing) {
    const QString missing = app.dir.filePath("missing");
    // Two ways to fail: a path that does not exist, and a directory, which exists but cannot be
    // opened as a file.
    for (const QString& name : {missing, app.dir.path()}) {
        app.fileAnswers = {name};
        // Declared inside the loop, so the message from the first name cannot pass for the
        // second's.
        MessageSeen seen;
        CloseNextMessage(&seen);
        Run(ids::kFileOpen);
        // The message may come after Run returns, so up to 20 more rounds are given. If none
        // comes, the text stays without the name and the check below fails instead of hanging.
        for (int i = 0; i < 20 && !seen.shown; ++i)
            Settle();
        EXPECT_TRUE(seen.text.contains(name)) << seen.text.toStdString();
        EXPECT_EQ(frame->windowTitle(), QStringLiteral("Untitled - termavik"));
        EXPECT_EQ(Lines().size(), 9);
    }
}

TEST_F(Commands, AboutBoxShowsTheVersion) {
    QStringList texts;
    QString title;
    Qt::WindowFlags flags;
    // The values are copied out while the box is open and checked after Run, when it has been
    // closed.
    WhenModal([&](QWidget* box) {
        title = box->windowTitle();
        flags = box->windowFlags();
        for (QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty()) texts.append(label->text());
        PressButton(box, QStringLiteral("OK"));
    });
    Run(ids::kAppAbout);
    EXPECT_EQ(title, QStringLiteral("About termavik"));
    // A modal frame with a caption and a system menu: the window manager is
    // asked for no minimise or maximise button.
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(texts.contains(QStringLiteral("termavik Version 1.0")));
}

TEST_F(Commands, ExitClosesWithoutAskingToSave) {
    bool asked = false;
    WhenModal(
        [&](QWidget* w) {
            // Notes the question and closes it, so a wrong prompt ends as a failed check rather
            // than a blocked test.
            asked = true;
            w->close();
        },
        300, false);
    Run(ids::kAppExit);
    EXPECT_FALSE(frame->isVisible());
    // Events run for another 400 ms, so a question that comes up late is still noticed.
    QTest::qWait(400);
    EXPECT_FALSE(asked);
}

}  // namespace

// Qt's own dialogs speak the user's language, the program's own texts do not:
// run under an English and a Russian locale.
#include "tests/shell/shell_harness.h"

#include "framework/controlbars.h"
#include "rules/commandids.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>

namespace {

bool Russian() {
    return QLocale().language() == QLocale::Russian;
}

// The title of the next modal window, which is then closed.
void TitleOfNextModal(QString* title) {
    WhenModal([title](QWidget* w) {
        *title = w->windowTitle();
        w->close();
    });
}

TEST(Language, QtDialogsSpeakTheLocalesLanguage) {
    TestApp app;
    ASSERT_TRUE(StartAnswering(app, {}, true));
    QString print, save, open;
    TitleOfNextModal(&print);
    Frame(app)->Action(ids::kFilePrint)->trigger();
    QString name;
    TitleOfNextModal(&save);
    app.CWinApp::DoPromptFileName(name, false);
    TitleOfNextModal(&open);
    app.CWinApp::DoPromptFileName(name, true);
    const QStringList titles{print, save, open};
    const QStringList expected = Russian() ? QStringList{"Печать", "Сохранить как", "Открыть"}
                                           : QStringList{"Print", "Save As", "Open"};
    EXPECT_EQ(titles.join(u'|').toStdString(), expected.join(u'|').toStdString());
}

// The frame's, the input dialog's and the validation's texts are the same in
// every language.
TEST(Language, OwnTextsAreTheSameInEveryLanguage) {
    TestApp app;
    QString caption, message;
    WhenModal([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        Edit(*static_cast<QDialog*>(dialog), 1021)->clear();
        WhenModal([&](QWidget* box) {
            message = static_cast<QMessageBox*>(box)->text();
            box->close();
            PressButton(dialog, QStringLiteral("Отмена"));
        });
        PressButton(dialog, QStringLiteral("Расчет"));
    });
    ASSERT_TRUE(app.Start({}));
    CMainFrame* frame = Frame(app);
    QStringList menus;
    for (QAction* top : frame->menuBar()->actions())
        menus.append(top->text());
    EXPECT_EQ(caption.toStdString(), "Исходные данные");
    EXPECT_EQ(message.toStdString(), "Enter a number.");
    EXPECT_EQ(frame->windowTitle().toStdString(), "Untitled - termavik");
    EXPECT_EQ(menus.join(u' ').toStdString(), "&File &Edit &View &Help");
    EXPECT_EQ(frame->StatusBar()->PaneText(0).toStdString(), "Ready");
    EXPECT_EQ(frame->Action(ids::kFileSave)->statusTip().toStdString(), "Save the active document");
}

}  // namespace

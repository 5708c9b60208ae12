// The standard command line: parsing, and what each form does at start-up.
#include "tests/shell/shell_harness.h"

#include "framework/commandline.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

// Tests the command line on two levels. A table of argument lists goes straight into
// ParseCommandLineArgs, and the other tests start a whole TestApp with such lists. Those start-up
// tests judge the run by what is left once Start has returned: the exit code, the main window, the
// message text or the text of the PDF. Dialogs come up inside Start, so whatever answers them has
// to be set up before the call.
struct ParseCase {
    // The program name is not part of the list: an empty list stands for a start without
    // arguments.
    QStringList args;
    CCommandLineInfo::ShellCommand command;
    QString file;
    QString printer;
};

class CommandLineParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParse, GivesTheShellCommand) {
    const ParseCase& c = GetParam();
    CCommandLineInfo info;
    // The info object is new for each row, so the row with no arguments also checks that parsing
    // nothing ends in FileNew.
    ParseCommandLineArgs(c.args, info);
    EXPECT_EQ(info.m_nShellCommand, c.command);
    EXPECT_EQ(info.m_strFileName, c.file);
    EXPECT_EQ(info.m_strPrinterName, c.printer);
}

using SC = CCommandLineInfo;
// The rows fix these rules: a switch starts with a slash or a dash and ignores case, but a slash
// alone does not make one, so "/home/u/unit" is a file. Only the first file name counts, and
// whatever follows the printer is dropped. "/pt" without a printer stays FilePrintTo with an empty
// name.
INSTANTIATE_TEST_SUITE_P(
    Forms, CommandLineParse,
    ::testing::Values(ParseCase{{}, SC::FileNew, {}, {}},
                      ParseCase{{"unit"}, SC::FileOpen, "unit", {}},
                      ParseCase{{"/home/u/unit"}, SC::FileOpen, "/home/u/unit", {}},
                      ParseCase{{"/p"}, SC::FilePrint, {}, {}},
                      ParseCase{{"/p", "unit"}, SC::FilePrint, "unit", {}},
                      ParseCase{{"/P", "unit"}, SC::FilePrint, "unit", {}},
                      ParseCase{{"-p", "unit"}, SC::FilePrint, "unit", {}},
                      ParseCase{{"/pt", "unit", "lp1"}, SC::FilePrintTo, "unit", "lp1"},
                      ParseCase{
                          {"/PT", "unit", "lp1", "driver", "port"}, SC::FilePrintTo, "unit", "lp1"},
                      ParseCase{{"first", "second"}, SC::FileOpen, "first", {}},
                      ParseCase{{"/pt", "unit"}, SC::FilePrintTo, "unit", {}},
                      // After a lone "--" nothing is a switch.
                      ParseCase{{"--", "--name"}, SC::FileOpen, "--name", {}},
                      ParseCase{{"--", "/p"}, SC::FileOpen, "/p", {}},
                      ParseCase{{"/p", "--", "-pt"}, SC::FilePrint, "-pt", {}},
                      ParseCase{{"./--name"}, SC::FileOpen, "./--name", {}}));

QString EmptyFile(TestApp& app, const QString& name) {
    const QString path = app.dir.filePath(name);
    WriteFile(path);
    return path;
}

TEST(CommandLine, FileNameOpensThatFile) {
    TestApp app;
    const QString file = EmptyFile(app, "unit.tmv");
    // The last argument is the answer to the input dialog: true accepts it, false cancels it as in
    // PrintAfterCancelGivesAnEmptyPage.
    ASSERT_TRUE(StartAnswering(app, {file}, true));
    EXPECT_EQ(Frame(app)->windowTitle(), QStringLiteral("unit.tmv - termavik"));
    EXPECT_EQ(View(app)->Accepted(), 1);
}

TEST(CommandLine, FileThatCannotBeOpenedEndsTheStartUp) {
    TestApp app;
    const QString missing = app.dir.filePath("missing");
    QString message;
    AcceptThenCloseMessage(&message);
    EXPECT_FALSE(app.Start({missing}));
    EXPECT_TRUE(message.contains(missing)) << message.toStdString();
    EXPECT_EQ(app.ExitCode(), 1);
    // A failed start must leave no main window behind, neither in the lookup nor in the
    // application's own pointer.
    EXPECT_EQ(Frame(app), nullptr);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST(CommandLine, PrintSwitchPrintsThePageAndEnds) {
    TestApp app;
    const QString file = EmptyFile(app, "unit");
    // Start returns false although printing succeeds: false says that no window stays open to run,
    // and only the exit code separates success (0) from failure (1).
    EXPECT_FALSE(StartAnswering(app, {"/p", file}, true));
    EXPECT_EQ(app.ExitCode(), 0);
    EXPECT_EQ(Frame(app), nullptr);
    EXPECT_EQ(PdfLines(app.pdfPath), QtLines(kSealedLines));
}

TEST(CommandLine, PrintToSwitchUsesTheNamedPrinter) {
    TestApp app;
    const QString file = EmptyFile(app, "unit");
    EXPECT_FALSE(StartAnswering(app, {"/pt", file, "office"}, true));
    EXPECT_EQ(app.ExitCode(), 0);
    // The printer name selects the output here: "office" ends up in office.pdf in the test folder,
    // whereas "/p" writes to app.pdfPath.
    EXPECT_EQ(PdfLines(app.dir.filePath("office.pdf")), QtLines(kSealedLines));
}

// A print switch whose output could not be written completely (here onto a
// device that refuses every write) ends with status 1 after its message.
TEST(CommandLine, PrintThatCannotBeWrittenEndsWithStatusOne) {
    // The empty name stands for the "/p" form with the default printer, "full" for the "/pt" form.
    for (const QString& printer : {QString(), QStringLiteral("full")}) {
        SCOPED_TRACE(printer.toStdString());
        TestApp app;
        app.pdfPath = QStringLiteral("/dev/full");
        // A printer called "full" writes to full.pdf, so this link leads the "/pt" run to the same
        // device that pdfPath gives the "/p" run.
        ASSERT_TRUE(QFile::link(app.pdfPath, app.dir.filePath(QStringLiteral("full.pdf"))));
        const QString file = EmptyFile(app, "unit");
        const QStringList args =
            printer.isEmpty() ? QStringList{"/p", file} : QStringList{"/pt", file, printer};
        MessageSeen seen;
        // The message follows the input dialog, so its closer is armed from inside the first
        // handler, once the button has been pressed.
        WhenModal([&seen](QWidget* dialog) {
            PressButton(dialog, QStringLiteral("Расчет"));
            CloseNextMessage(&seen);
        });
        EXPECT_FALSE(app.Start(args));
        EXPECT_EQ(app.ExitCode(), 1);
        EXPECT_TRUE(seen.text.contains(QStringLiteral("could not be printed")))
            << seen.text.toStdString();
    }
}

// With the system's printers (the tests see none), the input dialog comes
// first in every form of the print switches; the printer is looked up when
// the page is printed, and a missing one ends the run after its message.
TEST(CommandLine, PrintSwitchesShowTheInputDialogBeforeLookingForThePrinter) {
    const struct {
        QStringList args;  // after the file name
        const char* message;
    } cases[] = {
        {{"/p"}, "No default printer is set up."},
        {{"/pt", "NoSuchPrinter"}, "The printer \"NoSuchPrinter\" was not found."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        TestApp app;
        app.UseSystemPrinters();
        const QString file = EmptyFile(app, "unit");
        QStringList args = c.args;
        // The file goes in right after the switch: {"/pt", "NoSuchPrinter"} becomes {"/pt", file,
        // "NoSuchPrinter"}, and {"/p"} becomes {"/p", file}.
        args.insert(1, file);
        QStringList seen;  // the modal windows in the order they came
        MessageSeen box;
        WhenModal([&](QWidget* dialog) {
            seen.append(dialog->windowTitle());
            // Reached only if a message comes before the input dialog. It is closed so that the
            // run can end, and its title in the list then fails the comparison below.
            if (qobject_cast<QMessageBox*>(dialog)) {
                dialog->close();
                return;
            }
            PressButton(dialog, QStringLiteral("Расчет"));
            CloseNextMessage(&box);
        });
        EXPECT_FALSE(app.Start(args));
        EXPECT_EQ(seen, QStringList{QStringLiteral("Исходные данные")});
        EXPECT_EQ(box.text, QString::fromUtf8(c.message));
        EXPECT_EQ(app.ExitCode(), 1);
    }
}

// The box that ends a start-up stands in the middle of the screen, not over
// the frame that was built but never shown.
TEST(CommandLine, StartUpBoxIsCentredOnTheScreen) {
    TestApp app;
    QRect box;
    WhenModal([&box](QWidget* dialog) {
        PressButton(dialog, QStringLiteral("Расчет"));
        WhenModal([&box](QWidget* message) {
            // The geometry has to be read before close, while the box still stands on the screen.
            box = message->frameGeometry();
            message->close();
        });
    });
    EXPECT_FALSE(app.Start({app.dir.filePath("missing")}));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Horizontal and vertical offsets are added up: 2 and 2 pixels pass, 3 and 2 do not.
    EXPECT_LE((box.center() - screen.center()).manhattanLength(), 4)
        << box.center().x() << "," << box.center().y();
}

TEST(CommandLine, PrintAfterCancelGivesAnEmptyPage) {
    TestApp app;
    const QString file = EmptyFile(app, "unit");
    EXPECT_FALSE(StartAnswering(app, {"/p", file}, false));
    EXPECT_EQ(app.ExitCode(), 0);
    // Checked first, so that a PDF that was never written cannot pass for a page without text.
    ASSERT_TRUE(QFileInfo::exists(app.pdfPath));
    EXPECT_TRUE(PdfLines(app.pdfPath).isEmpty());
}

}  // namespace

// Printing and print preview through Qt's printer, checked on the PDF file
// the printer writes.
#include "tests/shell/shell_harness.h"

#include "framework/printsupport.h"
#include "rules/commandids.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The top-left corner, in points, of the first word of each text line.
std::vector<QPointF> LineOrigins(const QString& pdf) {
    const QString xml = PdfText(pdf, {QStringLiteral("-bbox-layout")});
    static const QRegularExpression line(
        QStringLiteral(R"re(<line xMin="([\d.]+)" yMin="([\d.]+)")re"));
    std::vector<QPointF> origins;
    for (auto it = line.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        origins.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return origins;
}

class Printing : public ::testing::Test {
  protected:
    void Start(bool accept) {
        ASSERT_TRUE(StartAnswering(app, {}, accept));
        frame = Frame(app);
    }
    // Accepts the input dialog, prints the page to `pdf` and returns the
    // message box that the print showed.
    MessageSeen PrintDirectTo(const QString& pdf) {
        app.pdfPath = pdf;
        Start(true);
        MessageSeen seen;
        CloseNextMessage(&seen);
        View(app)->OnFilePrintDirect();
        EXPECT_TRUE(seen.shown);
        return seen;
    }
    TestApp app;
    CMainFrame* frame = nullptr;
};

// The tests run cut off from the host's print system (CTest gives every test
// a print server address that nothing serves): no printer is seen, so no
// print dialog can switch to one, and no job can reach one.
TEST_F(Printing, TestsSeeNoPrinterOfTheHost) {
    EXPECT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty())
        << QPrinterInfo::availablePrinterNames().join(u' ').toStdString();
    EXPECT_TRUE(QPrinterInfo::defaultPrinter().isNull());
}

TEST_F(Printing, PrintDialogThenTheNineLinesInOrder) {
    Start(true);
    bool dialogShown = false;
    WhenModal([&](QWidget* w) {
        dialogShown = qobject_cast<QPrintDialog*>(w) != nullptr;
        static_cast<QDialog*>(w)->accept();
    });
    frame->Action(ids::kFilePrint)->trigger();
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(PdfLines(app.pdfPath), QtLines(kSealedLines));
}

// The job and the PDF file carry the document's title.
TEST_F(Printing, PdfTitleIsTheDocumentsTitle) {
    Start(true);
    View(app)->OnFilePrintDirect();
    EXPECT_EQ(PdfInfo(app.pdfPath, QStringLiteral("Title")), QStringLiteral("Untitled"));
    const QString unit = app.dir.filePath(QStringLiteral("unit.tmv"));
    WriteFile(unit);
    app.fileAnswers = {unit};
    frame->Action(ids::kFileOpen)->trigger();
    View(app)->OnFilePrintDirect();
    EXPECT_EQ(PdfInfo(app.pdfPath, QStringLiteral("Title")), QStringLiteral("unit.tmv"));
}

// A print to a file follows the rules of Save As: a FIFO is refused at once
// (never opened, so nothing waits for a reader), by the direct print and by
// the print dialog's "print to file" alike, and stays a FIFO.
TEST_F(Printing, PrintToAFifoIsRefusedWithoutWaiting) {
    const QString fifo = app.dir.filePath(QStringLiteral("fifo.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    const MessageSeen direct = PrintDirectTo(fifo);
    MessageSeen dialog;
    WhenModal([&](QWidget* w) {
        ASSERT_NE(qobject_cast<QPrintDialog*>(w), nullptr);
        static_cast<QDialog*>(w)->accept();
        CloseNextMessage(&dialog);
    });
    frame->Action(ids::kFilePrint)->trigger();
    for (const MessageSeen& seen : {direct, dialog}) {
        EXPECT_TRUE(seen.text.contains(QStringLiteral("could not be printed")))
            << seen.text.toStdString();
        EXPECT_TRUE(seen.text.contains(QStringLiteral("not a plain file")))
            << seen.text.toStdString();
    }
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
}

// A PDF file whose bits forbid writing it is refused, for root as well (the
// system would let root write it), and keeps its contents.
TEST_F(Printing, PrintRefusesAFileWhoseBitsForbidWriting) {
    const QString pdf = app.dir.filePath(QStringLiteral("read-only.pdf"));
    WriteFile(pdf, "keep me", 0444);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(pdf).constData(), 65534, 65534), 0);
    }
    const MessageSeen seen = PrintDirectTo(pdf);
    EXPECT_TRUE(seen.text.contains(QStringLiteral("could not be printed")))
        << seen.text.toStdString();
    EXPECT_EQ(ReadFile(pdf), QByteArray("keep me"));
}

// Without its print module the program says why when asked to print, by
// each of the print commands, and goes on running.
TEST_F(Printing, MissingPrintModuleIsReportedOnEachPrintCommand) {
    Start(true);
    app.UseSystemPrinters();
    const QString reason = QStringLiteral("termavik-print.so: cannot open shared object file");
    AfxUsePrintSupport({nullptr, reason});
    for (const int command : {ids::kFilePrint, ids::kFilePrintPreview, ids::kFilePrintSetup}) {
        SCOPED_TRACE(command);
        MessageSeen seen;
        CloseNextMessage(&seen);
        frame->Action(command)->trigger();
        EXPECT_TRUE(seen.text.startsWith(QStringLiteral("Printing is not available")))
            << seen.text.toStdString();
        EXPECT_TRUE(seen.text.contains(reason)) << seen.text.toStdString();
    }
    MessageSeen direct;
    CloseNextMessage(&direct);
    EXPECT_FALSE(View(app)->PrintDirect());
    EXPECT_TRUE(direct.text.contains(reason)) << direct.text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(app.pdfPath));
}

TEST_F(Printing, CancelledPrintDialogPrintsNothing) {
    Start(true);
    WhenModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    frame->Action(ids::kFilePrint)->trigger();
    EXPECT_FALSE(QFileInfo::exists(app.pdfPath));
}

// One logical unit is one 96-dpi pixel: the lines stand 20 px = 15 pt apart,
// starting 10 px = 7.5 pt from the top left of the printable area, whatever
// the printer's resolution.
TEST_F(Printing, PageUsesScreenPixelsFromTheTopLeft) {
    Start(true);
    frame->Action(ids::kFilePrintDirect) ? frame->Action(ids::kFilePrintDirect)->trigger()
                                         : View(app)->OnFilePrintDirect();
    const auto origins = LineOrigins(app.pdfPath);
    ASSERT_EQ(origins.size(), 9u);
    const QRectF printable = app.GetPrinter()->pageLayout().paintRect(QPageLayout::Point);
    EXPECT_NEAR(origins[0].x(), printable.left() + 7.5, 1.5);
    EXPECT_NEAR(origins[0].y(), printable.top() + 7.5, 3.0);
    for (size_t k = 1; k < origins.size(); ++k) {
        EXPECT_NEAR(origins[k].y() - origins[k - 1].y(), 15.0, 0.5) << k;
        EXPECT_NEAR(origins[k].x(), origins[0].x(), 0.5) << k;
    }
}

// Qt's PDF output ends "successfully" on a device that refuses every write;
// the print reports it.
TEST_F(Printing, PrintToAFileThatCannotBeWrittenIsReported) {
    const MessageSeen seen = PrintDirectTo(QStringLiteral("/dev/full"));
    EXPECT_TRUE(seen.text.contains(QStringLiteral("could not be printed")))
        << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains(QStringLiteral("/dev/full"))) << seen.text.toStdString();
}

// A real file system that fills up in the middle of the file: a small image,
// holding an earlier PDF, filled but for 4 KiB (about half the page), mounted
// in a private mount namespace that only a second run of this test sees
// (which prints there); the mount goes with the namespace. The failure is
// reported and the earlier PDF keeps its contents. Needs root and loop
// devices, and skips without them.
TEST_F(Printing, PrintToAFullFileSystemIsReported) {
    if (const char* full = std::getenv("TERMAVIK_FULL_FOLDER")) {
        const QString pdf = QString::fromLocal8Bit(full) + QStringLiteral("/out.pdf");
        const MessageSeen seen = PrintDirectTo(pdf);
        EXPECT_TRUE(seen.text.contains(QStringLiteral("could not be printed")))
            << seen.text.toStdString();
        EXPECT_EQ(ReadFile(pdf), QByteArray("an earlier print"));
        return;
    }
    if (::geteuid() != 0 || !QFileInfo::exists(QStringLiteral("/dev/loop-control")))
        GTEST_SKIP() << "needs root and loop devices";
    const QString image = app.dir.filePath(QStringLiteral("disk.img"));
    const QString folder = app.dir.filePath(QStringLiteral("full"));
    {
        QFile f(image);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(1 << 20));
    }
    ASSERT_TRUE(QDir().mkdir(folder));
    QProcess mkfs;
    mkfs.start(QStringLiteral("mkfs.ext2"), {QStringLiteral("-q"), QStringLiteral("-F"), image});
    if (!mkfs.waitForFinished(10000) || mkfs.exitCode() != 0) GTEST_SKIP() << "no mkfs.ext2";
    const QString script = QStringLiteral(
        "mount -o loop \"$1\" \"$2\" || exit 77\n"
        "printf 'an earlier print' > \"$2/out.pdf\"\n"
        "dd if=/dev/zero of=\"$2/room\" bs=4k count=1 2>/dev/null\n"
        "dd if=/dev/zero of=\"$2/filler\" bs=4k 2>/dev/null\n"
        "rm \"$2/room\"\n"
        "TERMAVIK_FULL_FOLDER=\"$2\" \"$3\" "
        "--gtest_filter=Printing.PrintToAFullFileSystemIsReported\n"
        "status=$?\n"
        "umount \"$2\"\n"
        "exit $status\n");
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral("unshare"),
              {QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"),
               QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"), image,
               folder, QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()});
    ASSERT_TRUE(run.waitForFinished(120000));
    if (run.exitCode() == 77) GTEST_SKIP() << "the image cannot be mounted here";
    EXPECT_EQ(run.exitCode(), 0) << run.readAll().toStdString();
}

TEST_F(Printing, CancelledRunPrintsAnEmptyPage) {
    Start(false);
    View(app)->OnFilePrintDirect();
    ASSERT_TRUE(QFileInfo::exists(app.pdfPath));
    EXPECT_TRUE(PdfLines(app.pdfPath).isEmpty());
}

TEST_F(Printing, PreviewShowsOnePageWithoutAPrintDialog) {
    Start(true);
    int pages = -1;
    bool preview = false;
    WhenModal([&](QWidget* w) {
        preview = qobject_cast<QPrintPreviewDialog*>(w) != nullptr;
        if (auto* widget = w->findChild<QPrintPreviewWidget*>()) pages = widget->pageCount();
        w->close();
    });
    frame->Action(ids::kFilePrintPreview)->trigger();
    EXPECT_TRUE(preview);
    EXPECT_EQ(pages, 1);
    EXPECT_FALSE(QFileInfo::exists(app.pdfPath));
}

}  // namespace

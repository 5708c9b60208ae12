// Open, Save and Save As at the edges of the file system: FIFOs, devices and
// folders are never waited on or replaced, a saved file keeps its owner,
// mode, links and name bytes, and every message shows names as typed.
#include "tests/shell/shell_harness.h"

#include "framework/commandline.h"
#include "framework/docfile.h"
#include "rules/commandids.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdlib>
#include <functional>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

constexpr uid_t kOtherUser = 65534;  // nobody
constexpr gid_t kOtherGroup = 65534;

bool IsRoot() {
    return ::geteuid() == 0;
}

struct stat StatOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(NativeFileName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// A FIFO, and a character device where the test may make one (root);
// elsewhere a second FIFO stands for the device.
QString MakeSpecial(const QString& path, bool device) {
    const QByteArray native = NativeFileName(path);
    if (device && IsRoot() && ::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        return path;
    EXPECT_EQ(::mkfifo(native.constData(), 0666), 0);
    return path;
}

class Files : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(StartAnswering(app, {}, true));
        frame = Frame(app);
        ASSERT_NE(frame, nullptr);
    }
    // Runs a File command with the file dialog answering `name`; returns the
    // message box it showed, if any.
    MessageSeen Run(int id, const QString& name) {
        app.fileAnswers = {name};
        MessageSeen seen;
        CloseNextMessage(&seen, 300, false);
        frame->Action(id)->trigger();
        for (int i = 0; i < 40 && !seen.shown; ++i) {
            QTest::qWait(10);
        }
        Settle();
        return seen;
    }
    QString Path(const char* name) const { return app.dir.filePath(QString::fromUtf8(name)); }

    TestApp app;
    CMainFrame* frame = nullptr;
};

TEST_F(Files, OpenRefusesWhatIsNotAPlainFileWithoutWaiting) {
    const struct {
        const char* name;
        std::function<QString(const QString&)> make;
    } cases[] = {
        {"fifo", [](const QString& p) { return MakeSpecial(p, false); }},
        {"device", [](const QString& p) { return MakeSpecial(p, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = c.make(Path(c.name));
        const MessageSeen seen = Run(ids::kFileOpen, path);
        EXPECT_TRUE(seen.text.contains(path)) << seen.text.toStdString();
        EXPECT_TRUE(seen.text.contains(QStringLiteral("not a plain file")))
            << seen.text.toStdString();
        EXPECT_EQ(frame->windowTitle(), QStringLiteral("Untitled - termavik"));
    }
}

TEST(CommandLineFile, FifoIsRefusedWithoutWaitingAndEndsTheStartUp) {
    TestApp app;
    const QString fifo = MakeSpecial(app.dir.filePath(QStringLiteral("fifo")), false);
    QString message;
    AcceptThenCloseMessage(&message);
    EXPECT_FALSE(app.Start({fifo}));
    EXPECT_TRUE(message.contains(QStringLiteral("not a plain file"))) << message.toStdString();
    EXPECT_EQ(app.ExitCode(), 1);
}

TEST_F(Files, SaveAsLeavesWhatIsNotAPlainFileAsItWas) {
    const struct {
        const char* name;
        std::function<QString(const QString&)> make;
        const char* reason;
    } cases[] = {
        {"fifo", [](const QString& p) { return MakeSpecial(p, false); }, "not a plain file"},
        {"device", [](const QString& p) { return MakeSpecial(p, true); }, "not a plain file"},
        {"folder",
         [](const QString& p) {
             ::mkdir(NativeFileName(p).constData(), 0755);
             return p;
         },
         "folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = c.make(Path(c.name));
        const struct stat before = StatOf(path);
        const MessageSeen seen = Run(ids::kFileSaveAs, path);
        EXPECT_TRUE(seen.text.contains(QString::fromUtf8(c.reason))) << seen.text.toStdString();
        const struct stat after = StatOf(path);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_rdev, before.st_rdev);
        EXPECT_EQ(frame->windowTitle(), QStringLiteral("Untitled - termavik"));
    }
}

// An existing file is emptied, and stays what it was: its owner (another
// user's, where the test is root and can make one), its mode, its links.
TEST_F(Files, SaveOverAnExistingFileKeepsOwnerModeAndLinks) {
    const QString plain = Path("plain");
    WriteFile(plain, "old", 0640);
    if (IsRoot()) {
        ASSERT_EQ(::chown(NativeFileName(plain).constData(), kOtherUser, kOtherGroup), 0);
    }
    const QString target = Path("target"), link = Path("link");
    WriteFile(target, "old", 0604);
    ASSERT_EQ(::symlink("target", NativeFileName(link).constData()), 0);
    const QString first = Path("first"), second = Path("second");
    WriteFile(first, "old", 0644);
    ASSERT_EQ(::link(NativeFileName(first).constData(), NativeFileName(second).constData()), 0);

    const struct {
        QString saved;    // the name given to Save As
        QString emptied;  // the regular file that must end up empty
    } cases[] = {{plain, plain}, {link, target}, {second, first}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved.toStdString());
        const struct stat savedBefore = StatOf(c.saved);
        const struct stat before = StatOf(c.emptied);
        const MessageSeen seen = Run(ids::kFileSaveAs, c.saved);
        EXPECT_FALSE(seen.shown) << seen.text.toStdString();
        const struct stat after = StatOf(c.emptied);
        EXPECT_EQ(after.st_size, 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        EXPECT_EQ(StatOf(c.saved).st_mode, savedBefore.st_mode);  // a link stays a link
    }
    EXPECT_EQ(StatOf(first).st_ino, StatOf(second).st_ino);
}

// The bits decide, for root as well: a file no one may write is refused.
TEST_F(Files, SaveRefusesAFileWhoseBitsForbidWriting) {
    const QString path = Path("read-only");
    WriteFile(path, "keep me", 0444);
    if (IsRoot()) {
        ASSERT_EQ(::chown(NativeFileName(path).constData(), kOtherUser, kOtherGroup), 0);
    }
    const struct stat before = StatOf(path);
    const MessageSeen seen = Run(ids::kFileSaveAs, path);
    EXPECT_TRUE(seen.text.contains(QStringLiteral("permissions"))) << seen.text.toStdString();
    EXPECT_EQ(ReadFile(path), QByteArray("keep me"));
    const struct stat after = StatOf(path);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Untitled - termavik"));
}

// Something that is not a plain file takes the document's name while the
// file is being written (here between opening and completing it): it stays
// where it is, the save reports it, and no temporary file is left behind.
// Both when the name was free and when it held a file at the start.
TEST(DocumentFile, WhatTookTheNameDuringTheWriteIsNeverReplaced) {
    for (const bool existed : {false, true}) {
        SCOPED_TRACE(existed ? "over a file" : "under a new name");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("unit"));
        if (existed) WriteFile(path, "old");
        {
            DocumentFileWriter file(path);
            ASSERT_TRUE(file.Open()) << file.ErrorString().toStdString();
            file.Device()->write("new");
            const QString fifo = MakeSpecial(dir.filePath(QStringLiteral("fifo")), false);
            ASSERT_EQ(::rename(NativeFileName(fifo).constData(), NativeFileName(path).constData()),
                      0);
            EXPECT_FALSE(file.Commit());
            EXPECT_TRUE(file.ErrorString().contains(QStringLiteral("not a plain file")))
                << file.ErrorString().toStdString();
        }
        EXPECT_TRUE(S_ISFIFO(StatOf(path).st_mode));
        EXPECT_EQ(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"unit"});
    }
}

// Names as long as the system allows: a last component of 255 bytes, and a
// whole path of 4,095 bytes. The temporary file beside them must fit too.
TEST_F(Files, SaveAsTakesTheLongestNamesTheSystemAllows) {
    const QString longest = QString(255, u'n');
    // Folders of 200 bytes down to a path of 4,095 bytes with a short leaf.
    QString deep = app.dir.path();
    while (deep.size() + 1 + 200 + 1 + 10 < 4095) {
        deep += u'/' + QString(200, u'd');
        ASSERT_EQ(::mkdir(NativeFileName(deep).constData(), 0755), 0);
    }
    const QString deepest = deep + u'/' + QString(4095 - deep.size() - 1, u'f');
    ASSERT_EQ(deepest.size(), 4095);
    for (const QString& path : {app.dir.filePath(longest), deepest}) {
        SCOPED_TRACE(path.size());
        const MessageSeen seen = Run(ids::kFileSaveAs, path);
        EXPECT_FALSE(seen.shown) << seen.text.toStdString();
        EXPECT_EQ(StatOf(path).st_size, 0);
        EXPECT_EQ(frame->windowTitle(), QFileInfo(path).fileName() + QStringLiteral(" - termavik"));
    }
    EXPECT_EQ(QDir(deep).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
              1);
}

// A folder that takes no new names, root included: immutable for root (where
// the file system allows it), without write permission for anyone else.
class LockedFolder {
  public:
    explicit LockedFolder(const QString& path) : path_(NativeFileName(path)) {
        if (IsRoot()) {
            const int fd = ::open(path_.constData(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags |= FS_IMMUTABLE_FL;
                immutable_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
            }
            if (fd >= 0) ::close(fd);
            locked_ = immutable_;
        } else {
            locked_ = ::chmod(path_.constData(), 0555) == 0;
        }
    }
    ~LockedFolder() {
        if (immutable_) {
            const int fd = ::open(path_.constData(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            ::close(fd);
        }
        ::chmod(path_.constData(), 0755);
    }
    bool Locked() const { return locked_; }

  private:
    QByteArray path_;
    bool immutable_ = false;
    bool locked_ = false;
};

TEST_F(Files, SaveWritesInPlaceInAFolderThatTakesNoNewNames) {
    const QString folder = Path("locked");
    ASSERT_EQ(::mkdir(NativeFileName(folder).constData(), 0755), 0);
    const QString path = folder + QStringLiteral("/unit");
    WriteFile(path, "old", 0644);
    const ino_t inode = StatOf(path).st_ino;
    {
        LockedFolder lock(folder);
        if (!lock.Locked()) GTEST_SKIP() << "the folder cannot be locked here";
        const MessageSeen seen = Run(ids::kFileSaveAs, path);
        EXPECT_FALSE(seen.shown) << seen.text.toStdString();
        EXPECT_EQ(frame->windowTitle(), QStringLiteral("unit - termavik"));
    }
    EXPECT_EQ(StatOf(path).st_size, 0);
    EXPECT_EQ(StatOf(path).st_ino, inode);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"unit"});
}

// Names from outside (a file or printer name) are shown as typed, never as
// markup, in every message box.
TEST(MessageBoxes, ShowNamesAsPlainText) {
    const QString markup = QStringLiteral("<b>bold</b><a href=\"https://example.com\">x</a>");
    const struct {
        const char* what;
        std::function<void(TestApp&, const QString&)> run;
    } cases[] = {
        {"command line", [](TestApp& app, const QString& name) { app.Start({name}); }},
        {"open",
         [](TestApp& app, const QString& name) {
             ASSERT_TRUE(app.Start({}));
             app.fileAnswers = {name};
             Frame(app)->Action(ids::kFileOpen)->trigger();
         }},
        {"save as",
         [](TestApp& app, const QString& name) {
             ASSERT_TRUE(app.Start({}));
             app.fileAnswers = {name + QStringLiteral("/unit")};
             Frame(app)->Action(ids::kFileSaveAs)->trigger();
         }},
        {"printer",
         [](TestApp& app, const QString& name) {
             app.UseSystemPrinters();
             QFile(app.dir.filePath(QStringLiteral("unit"))).open(QIODevice::WriteOnly);
             app.Start({QStringLiteral("/pt"), app.dir.filePath(QStringLiteral("unit")), name});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp app;
        const QString name = c.what == std::string("printer") ? markup : app.dir.filePath(markup);
        // The print switch checks the printer before the input dialog is shown.
        MessageSeen seen;
        WhenModal([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen = {true, box->text(), box->textFormat()};
                box->close();
                return;
            }
            PressButton(modal, QStringLiteral("Расчет"));
            CloseNextMessage(&seen);
        });
        c.run(app, name);
        for (int i = 0; i < 40 && !seen.shown; ++i) {
            QTest::qWait(10);
        }
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.format, Qt::PlainText);
        EXPECT_TRUE(seen.text.contains(markup)) << seen.text.toStdString();
    }
}

// A name that is not valid UTF-8 is opened, and saved, under its own bytes.
TEST(CommandLineFile, NameThatIsNotUtf8IsOpenedAndSavedUnderItsBytes) {
    TestApp app;
    const QByteArray folder = QFile::encodeName(app.dir.path());
    const QByteArray native = folder + "/unit-\xff\xfe-\xd0.tmv";
    // Qt's own removal of the folder cannot name this file.
    struct Remove {
        const QByteArray& name;
        ~Remove() { ::unlink(name.constData()); }
    } remove{native};
    QByteArray arg0("termavik");
    QByteArray arg1(native);
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    const QStringList args = CommandLineArguments(2, argv);
    ASSERT_EQ(args.size(), 1);
    EXPECT_EQ(NativeFileName(args[0]), native);

    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "old", 3), 3);
    ::close(fd);
    ASSERT_TRUE(StartAnswering(app, args, true));
    // The title shows each stray byte as a replacement character.
    EXPECT_EQ(Frame(app)->windowTitle(), QStringLiteral("unit-\uFFFD\uFFFD-\uFFFD.tmv - termavik"));
    Frame(app)->Action(ids::kFileSave)->trigger();
    Settle();
    struct stat st {};
    ASSERT_EQ(::stat(native.constData(), &st), 0);
    EXPECT_EQ(st.st_size, 0);
    // No second file under a name with replacement characters.
    int entries = 0;
    if (DIR* d = ::opendir(folder.constData())) {
        while (const dirent* e = ::readdir(d))
            entries += e->d_name[0] != '.';
        ::closedir(d);
    }
    EXPECT_EQ(entries, 1);
}

TEST(FileNames, NativeBytesRoundTrip) {
    const QByteArray names[] = {
        "plain.tmv",
        "\xd0\xb8\xd0\xbc\xd1\x8f",  // valid UTF-8 (Cyrillic)
        "\xff",
        "a\xc0\xaf"
        "b",  // invalid byte, overlong form
        "\xed\xa0\x80",
        "\xf4\x90\x80\x80",  // surrogate, beyond U+10FFFF
        "\xf0\x90\x82\x80\x80",
        "\xe2\x82",  // a valid 4-byte form before a stray byte; cut
    };
    for (const QByteArray& n : names) {
        EXPECT_EQ(NativeFileName(FileNameFromNative(n)), n) << n.toHex().toStdString();
    }
    EXPECT_EQ(FileNameFromNative("\xd0\xb8"), QStringLiteral("и"));
}

}  // namespace

#include <gtest/gtest.h>

#include "framework/printsupport.h"
#include "tests/support/qstring_print.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

// The module the build made loads and hands out working printers; the test
// program itself does not link Qt's print support, as the program does not.
TEST(PrintSupportModule, ModuleOfTheBuildLoadsAndMakesPrinters) {
    const PrintSupportLoad load = LoadPrintSupport(QStringLiteral(TERMAVIK_PRINT_MODULE_FILE));
    ASSERT_NE(load.support, nullptr) << load.error.toStdString();
    EXPECT_TRUE(load.error.isEmpty());
    const std::unique_ptr<QPrinter> printer = load.support->NewPrinter(QString());
    ASSERT_NE(printer, nullptr);
    EXPECT_GT(load.support->Resolution(*printer), 0);
    load.support->SetDocName(*printer, QStringLiteral("unit.tmv"));
}

TEST(PrintSupportModule, MissingModuleSaysWhy) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("termavik-print.so"));
    const PrintSupportLoad load = LoadPrintSupport(path);
    EXPECT_EQ(load.support, nullptr);
    EXPECT_TRUE(load.error.contains(path)) << load.error.toStdString();
}

// A library that is no print module (here Qt's own print library, which has
// no such entry point) is refused, not called.
TEST(PrintSupportModule, LibraryWithoutTheEntryIsRefused) {
    const PrintSupportLoad load = LoadPrintSupport(QStringLiteral(TERMAVIK_QT_PRINT_LIBRARY));
    EXPECT_EQ(load.support, nullptr);
    EXPECT_TRUE(load.error.contains(QString::fromLatin1(kPrintSupportEntry)))
        << load.error.toStdString();
}

// The program and the module answer to the hash of the interface's header,
// which the build takes: a module built against another form of the
// interface (here the same module built with another stamp) is refused.
TEST(PrintSupportModule, ModuleAnswersOnlyToTheStampOfItsInterface) {
    QFile header(QStringLiteral(TERMAVIK_PRINT_INTERFACE_HEADER));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(header.readAll(), QCryptographicHash::Sha256).toHex(),
              QByteArray(PrintInterfaceStamp()));
    const QString other = QStringLiteral(TERMAVIK_OTHER_INTERFACE_MODULE_FILE);
    const PrintSupportLoad load = LoadPrintSupport(other);
    EXPECT_EQ(load.support, nullptr);
    EXPECT_TRUE(load.error.contains(QStringLiteral("another version"))) << load.error.toStdString();
}

QByteArray Name(const QString& path) {
    return QFile::encodeName(path);
}

// A copy of the module in a folder of a temporary one, which each case
// changes before the module is loaded from there.
struct ModuleCopy {
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("lib"));
    QString module = folder + QStringLiteral("/termavik-print.so");

    void Make() {
        ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_EQ(::chmod(Name(folder).constData(), 0755), 0);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TERMAVIK_PRINT_MODULE_FILE), module));
        ASSERT_EQ(::chmod(Name(module).constData(), 0755), 0);
    }
};

struct PlaceCase {
    const char* what;
    std::function<void(ModuleCopy&)> change;
    const char* refusal;  // a part of the reason; null when the module loads
};

void ExpectLoads(const PlaceCase& c) {
    SCOPED_TRACE(c.what);
    ModuleCopy copy;
    copy.Make();
    c.change(copy);
    const PrintSupportLoad load = LoadPrintSupport(copy.module);
    if (!c.refusal) {
        EXPECT_NE(load.support, nullptr) << load.error.toStdString();
        return;
    }
    EXPECT_EQ(load.support, nullptr);
    EXPECT_TRUE(load.error.startsWith(copy.module + QStringLiteral(": ")))
        << load.error.toStdString();
    EXPECT_TRUE(load.error.contains(QString::fromUtf8(c.refusal))) << load.error.toStdString();
}

std::function<void(ModuleCopy&)> SetMode(bool ofFolder, mode_t bits) {
    return [ofFolder, bits](ModuleCopy& c) {
        ASSERT_EQ(::chmod(Name(ofFolder ? c.folder : c.module).constData(), bits), 0);
    };
}

// A module is opened only where nobody but root and the program's owner can
// have put or changed it, and nothing at its place is opened before it is
// known to be a regular file: a FIFO there would hold the program for good,
// and a module's code runs as soon as it is opened.
TEST(PrintSupportModule, ModuleIsOpenedOnlyWhereNoOtherUserCanHavePutIt) {
    const auto replaceBy = [](mode_t kind) {
        return [kind](ModuleCopy& c) {
            ASSERT_TRUE(QFile::remove(c.module));
            const QByteArray name = Name(c.module);
            ASSERT_EQ(kind == S_IFIFO ? ::mkfifo(name.constData(), 0644)
                                      : ::mkdir(name.constData(), 0755),
                      0);
        };
    };
    // A link to the module from another folder, which the case opens.
    const auto linkFrom = [](mode_t folderBits) {
        return [folderBits](ModuleCopy& c) {
            const QString other = c.dir.filePath(QStringLiteral("other"));
            ASSERT_TRUE(QDir().mkdir(other));
            ASSERT_EQ(::chmod(Name(other).constData(), folderBits), 0);
            const QString link = other + QStringLiteral("/termavik-print.so");
            ASSERT_TRUE(QFile::link(c.module, link));
            c.module = link;
        };
    };
    const PlaceCase cases[] = {
        {"the module as built", [](ModuleCopy&) {}, nullptr},
        {"a FIFO", replaceBy(S_IFIFO), "it is not a regular file"},
        {"a folder", replaceBy(S_IFDIR), "it is not a regular file"},
        {"a module its group may write", SetMode(false, 0775), "may be written by its group"},
        {"a module others may write", SetMode(false, 0757), "may be written by its group"},
        {"a folder others may write", SetMode(true, 0777), "/lib may be written by its group"},
        {"a sticky folder others may write", SetMode(true, 01777), nullptr},
        {"a link from a folder of the owner", linkFrom(0755), nullptr},
        {"a link from a folder others may write", linkFrom(0777),
         "/other may be written by its group"},
    };
    for (const PlaceCase& c : cases)
        ExpectLoads(c);
}

// Files given to another user, as one who shares a sticky folder such as
// /tmp with the program could plant them beside it.
TEST(PrintSupportModule, ModuleOrFolderOfAnotherUserIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const auto giveAway = [](bool ofFolder) {
        return [ofFolder](ModuleCopy& c) {
            ASSERT_EQ(::chown(Name(ofFolder ? c.folder : c.module).constData(), 65534, 65534), 0);
        };
    };
    const PlaceCase cases[] = {
        {"a module of another user", giveAway(false), "it belongs to user 65534"},
        {"a folder of another user", giveAway(true), "/lib belongs to user 65534"},
    };
    for (const PlaceCase& c : cases)
        ExpectLoads(c);
}

}  // namespace

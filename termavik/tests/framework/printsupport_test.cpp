#include <gtest/gtest.h>

#include "framework/printsupport.h"
#include "tests/support/qstring_print.h"

#include <QPrinter>
#include <QTemporaryDir>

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

}  // namespace

/*
 * Checks the dialogue that asks where a report should go, by typing answers into a test backend
 * and looking at the screen, the file name and the output that results. AskOutputDevice reads the
 * keys through a Console and gives back either an open sink or the failure; WriteReport then sends
 * the worked example through that sink. The answers lead to a named file, to lp or to the standard
 * output. Files are made under relative names, so the fixture's temporary directory has to be
 * entered first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/system_targets.h"
#include "core/cp866.h"
#include "dialogue/dialogue.h"
#include "dialogue/report.h"
#include "screen/console.h"
#include "tests/support/fake_printer.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_backend.h"
#include "tests/support/worked_example.h"

namespace relcalc {
namespace {

using testing::FakePrinter;
using testing::ReadFile;
using testing::ScopedPath;
using testing::TempDir;
using testing::WorkedExample;

class AskOutputDeviceTest : public ::testing::Test {
  protected:
    // Yellow on blue gives the attribute 0x1E that the first test looks for, and the cursor's
    // start on row 20 fixes the rows of the questions.
    AskOutputDeviceTest() {
        console_.SetColours(kYellow, kBlue);
        console_.ClearScreen();
        console_.MoveTo(1, 20);
    }
    std::string Row(int row) const { return Cp866ToUtf8(console_.screen().RowText(row)); }

    TempDir dir_{TempDir::Enter::Yes};
    // Must stay declared before console_, which is built on it.
    TestBackend keys_;
    Console console_{keys_};
    // Starts non-empty so that a test can tell a replaced name from an untouched one.
    std::string fileName_ = "old";
};

// Fills the text with spaces to the 80 columns of a screen row. The length is counted in CP866,
// where a Cyrillic letter is one byte and not two as in UTF-8. The text must not exceed 80
// characters, since the subtraction is unsigned.
std::string Padded(const std::string& utf8) {
    return utf8 + std::string(80 - Utf8ToCp866(utf8).size(), ' ');
}

TEST_F(AskOutputDeviceTest, AsksOnRows20To22AndWritesANamedFile) {
    keys_.Type("2\rreport.txt\r");
    auto opened = AskOutputDevice(console_, fileName_, SystemTargets());
    ASSERT_TRUE(opened.sink);
    EXPECT_EQ(Row(20), Padded("      УКАЖИТЕ НОМЕР УСТРОЙСТВА ВЫВОДА:"));
    EXPECT_EQ(Row(21), Padded("1 - ПЕЧАТЬ,"));
    EXPECT_EQ(Row(22), Padded("2 - В ФАЙЛ"));
    EXPECT_EQ(Row(23), Padded("2"));
    EXPECT_EQ(Row(24), Padded("ВВЕДИТЕ ИМЯ ФАЙЛА =>report.txt"));
    // The prompt takes columns 1 to 20, so the typed name begins at column 21.
    EXPECT_EQ(console_.screen().At(21, 24), (Cell{'r', 0x1E}));
    EXPECT_EQ(fileName_, "report.txt");

    const WorkedExample example;
    EXPECT_EQ(WriteReport(*opened.sink, example.Data()), std::nullopt);
    std::string expected;
    for (const std::string& line : ReportLines(example.Data()))
        expected += line + "\r\n";
    // The sink is still alive here: WriteReport itself has to have finished the file.
    EXPECT_EQ(ReadFile("report.txt"), expected);
}

// Twenty letters are typed; a to n remain, both in the variable and on the disk.
TEST_F(AskOutputDeviceTest, ALongFileNameIsCutTo14Characters) {
    keys_.Type("2\rabcdefghijklmnopqrst\r");
    auto opened = AskOutputDevice(console_, fileName_, SystemTargets());
    ASSERT_TRUE(opened.sink);
    EXPECT_EQ(opened.sink->Close(), std::nullopt);
    EXPECT_EQ(fileName_, "abcdefghijklmn");
    EXPECT_TRUE(std::filesystem::exists("abcdefghijklmn"));
}

TEST_F(AskOutputDeviceTest, OtherNumbersAndAnEmptyNameMeanTheStandardOutput) {
    for (const char* answers : {"0\r", "3\r", "-1\r", "2\r\r", "abc 3\r"}) {
        TestBackend keys;
        keys.Type(answers).SetStandardOutputIsScreen(true);
        Console console(keys);
        console.MoveTo(1, 5);
        std::string fileName = "old";
        auto opened = AskOutputDevice(console, fileName, SystemTargets());
        ASSERT_TRUE(opened.sink) << answers;
        EXPECT_EQ(fileName, "") << answers;
        // No key is left over, so the whole answer was read, the empty name after "2" included.
        EXPECT_EQ(keys.Remaining(), 0u) << answers;
        // On the screen standing in for the standard output, the line goes at the cursor.
        const int row = console.screen().Row();
        // The row was noted beforehand because writing a line moves the cursor on.
        EXPECT_EQ(opened.sink->WriteLine("REPORT"), std::nullopt);
        EXPECT_EQ(console.screen().Text(1, row, 6), "REPORT") << answers;
    }
}

TEST_F(AskOutputDeviceTest, PrinterAnswerSendsTheReportToLp) {
    const FakePrinter lp(dir_.path(), {.status = 0});
    // Puts the fake lp on the search path before the printer is opened.
    const ScopedPath path(lp.bin());
    keys_.Type("1\r");
    auto opened = AskOutputDevice(console_, fileName_, SystemTargets());
    ASSERT_TRUE(opened.sink);
    const WorkedExample example;
    EXPECT_EQ(WriteReport(*opened.sink, example.Data()), std::nullopt);
    const std::string job = lp.Job();
    EXPECT_EQ(std::count(job.begin(), job.end(), '\n'), 41);
    EXPECT_EQ(job.substr(job.size() - 2), "\r\n");
    EXPECT_EQ(job.find('\f'), std::string::npos);
}

// Answers the device question and writes the worked example's report:
// the failure of opening, writing or closing, if any.
std::optional<RuntimeError> ReportThrough(const char* answers) {
    TestBackend keys;
    keys.Type(answers);
    Console console(keys);
    std::string fileName;
    auto opened = AskOutputDevice(console, fileName, SystemTargets());
    if (!opened.sink) return opened.failure;
    const WorkedExample example;
    return WriteReport(*opened.sink, example.Data());
}

TEST_F(AskOutputDeviceTest, FailuresNameTheStepThatFailed) {
    std::filesystem::create_directory("folder");
    EXPECT_EQ(ReportThrough("2\rfolder\r"),
              (RuntimeError{errors::kAccessDenied, "AskOutputDevice"}));
    // /dev/full opens normally and refuses the data, so the error names WriteReport and not
    // AskOutputDevice.
    EXPECT_EQ(ReportThrough("2\r/dev/full\r"),
              (RuntimeError{errors::kDiskWriteError, "WriteReport"}));
    const FakePrinter lp(dir_.path(), {.status = 2});
    const ScopedPath path(lp.bin());
    EXPECT_EQ(ReportThrough("1\r"),
              (RuntimeError{errors::kDeviceWriteFault, "WriteReport", "lp: a message\n"}));
}

}  // namespace
}  // namespace relcalc

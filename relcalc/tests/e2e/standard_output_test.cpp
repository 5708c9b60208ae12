// Scripted runs whose report or help text goes to the printer or to the
// standard output: the same bytes as in a file, and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/support/fake_printer.h"
#include "tests/support/files.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/worked_example.h"

namespace relcalc::testing {
namespace {

class Targets : public ::testing::Test {
  protected:
    // The report of the worked example written to a file in this run.
    std::string FileReport() {
        const RunResult run = RunRelcalc(
            {dir_.path(), HelpAnswers() + EntryAnswers() + ReportToFile("r.txt"), "", {}});
        // An ASSERT cannot be used here, since it returns without a value; after a failure the
        // file is still read.
        EXPECT_EQ(run.status, 0);
        return ReadFile(dir_.path() / "r.txt");
    }

    TempDir dir_;
};

TEST_F(Targets, OtherDeviceNumbersSendTheReportToTheStandardOutput) {
    const std::string report = FileReport();
    // The line count stops the test on an empty or cut-off report, which could otherwise match
    // equally wrong output.
    ASSERT_EQ(std::count(report.begin(), report.end(), '\n'), 41);
    // The last case chooses a file, device 2, but answers its name with an empty line.
    for (const char* device : {"0\n", "3\n", "-1\n", "2\n\n"}) {
        const RunResult run =
            RunRelcalc({dir_.path(), HelpAnswers() + EntryAnswers() + device, "", {}});
        EXPECT_EQ(run.status, 0) << device;
        EXPECT_EQ(run.out, report) << device;
        EXPECT_EQ(run.err, "") << device;
    }
}

TEST_F(Targets, AnEmptyHelpFileNameWritesTheHelpTextToTheStandardOutput) {
    const RunResult toFile =
        RunRelcalc({dir_.path(),
                    HelpAnswers(true, "help.txt") + EntryAnswers() + ReportToFile("r.txt"),
                    "",
                    {}});
    ASSERT_EQ(toFile.status, 0);
    // The report still goes to a file, so the standard output should hold the help text alone.
    const RunResult toStdout = RunRelcalc(
        {dir_.path(), HelpAnswers(true, "") + EntryAnswers() + ReportToFile("r.txt"), "", {}});
    EXPECT_EQ(toStdout.status, 0);
    const std::string help = ReadFile(dir_.path() / "help.txt");
    EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 58);
    EXPECT_EQ(toStdout.out, help);
}

TEST_F(Targets, ThePrinterGetsTheReportBytesAndItsMessagesStayOffTheOutputs) {
    const std::string report = FileReport();
    const FakePrinter lp(dir_.path(), {});
    const RunResult run =
        RunRelcalc({dir_.path(), HelpAnswers() + EntryAnswers() + "1\n", "", {lp.PathSetting()}});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(lp.Job(), report);
    // One argument per line, so the command got three: -s, -o and raw.
    EXPECT_EQ(lp.Args(), "-s\n-o\nraw\n");
}

}  // namespace
}  // namespace relcalc::testing

// Scripted runs whose report or help text goes to the printer or to the
// standard output: the same bytes as in a file, and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "answers.h"
#include "program_run.h"

namespace relcalc::testing {
namespace {

class Targets : public ::testing::Test {
  protected:
    // The report of the worked example written to a file in this run.
    std::string FileReport() {
        const RunResult run = RunRelcalc(
            {dir_.path(), HelpAnswers() + EntryAnswers() + ReportToFile("r.txt"), "", {}});
        EXPECT_EQ(run.status, 0);
        return ReadFile(dir_.path() / "r.txt");
    }

    TempDir dir_;
};

TEST_F(Targets, OtherDeviceNumbersSendTheReportToTheStandardOutput) {
    const std::string report = FileReport();
    ASSERT_EQ(std::count(report.begin(), report.end(), '\n'), 41);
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
    const RunResult toStdout = RunRelcalc(
        {dir_.path(), HelpAnswers(true, "") + EntryAnswers() + ReportToFile("r.txt"), "", {}});
    EXPECT_EQ(toStdout.status, 0);
    const std::string help = ReadFile(dir_.path() / "help.txt");
    EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 58);
    EXPECT_EQ(toStdout.out, help);
}

TEST_F(Targets, ThePrinterGetsTheReportBytesAndItsMessagesStayOffTheOutputs) {
    const std::string report = FileReport();
    const auto bin = dir_.path() / "bin";
    std::filesystem::create_directory(bin);
    std::ofstream(bin / "lp") << "#!/bin/sh\nprintf '%s ' \"$@\" > '"
                              << (dir_.path() / "args").string() << "'\n/bin/cat > '"
                              << (dir_.path() / "job").string() << "'\n"
                              << "echo 'request id is queue-7 (1 file(s))'\necho 'note' >&2\n";
    std::filesystem::permissions(bin / "lp", std::filesystem::perms::owner_all);
    const RunResult run = RunRelcalc(
        {dir_.path(), HelpAnswers() + EntryAnswers() + "1\n", "", {"PATH=" + bin.string()}});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadFile(dir_.path() / "job"), report);
    EXPECT_EQ(ReadFile(dir_.path() / "args"), "-s -o raw ");
}

}  // namespace
}  // namespace relcalc::testing

// The ways a scripted run of relcalc ends other than with a written report:
// failed files and devices, and the end of the input.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "answers.h"
#include "program_run.h"

namespace relcalc::testing {
namespace {

enum class Printer { None, Refusing, Missing };

struct FailureCase {
    const char* name;
    std::string input;
    std::string stdoutPath;  // "" = captured (must stay empty)
    Printer printer;
    int status;
    const char* message;  // the whole standard error
};

// Test names show the case's name, not its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedOutput : public ::testing::TestWithParam<FailureCase> {
  protected:
    TempDir dir_;
};

// A stand-in print command that refuses every job, after talking on both of
// its outputs as the real one does.
void InstallRefusingPrinter(const std::filesystem::path& bin) {
    std::filesystem::create_directory(bin);
    std::ofstream(bin / "lp") << "#!/bin/sh\n/bin/cat >/dev/null\n"
                                 "echo 'lp: The printer or class does not exist.' >&2\nexit 1\n";
    std::filesystem::permissions(bin / "lp", std::filesystem::perms::owner_all);
}

TEST_P(FailedOutput, EndsAtOnceWithTheRuntimeErrorAndItsNumber) {
    const FailureCase& c = GetParam();
    std::filesystem::create_directory(dir_.path() / "folder");
    RunOptions options{dir_.path(), c.input, c.stdoutPath, {}};
    if (c.printer != Printer::None) {
        const auto bin = dir_.path() / "bin";
        if (c.printer == Printer::Refusing) InstallRefusingPrinter(bin);
        options.env.push_back("PATH=" + bin.string());
    }
    const RunResult run = RunRelcalc(options);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FailedOutput,
    ::testing::Values(
        FailureCase{"HelpIntoAMissingFolder", HelpAnswers(true, "missing/help.txt"), "",
                    Printer::None, 3, "Runtime error 003 at SaveHelpText.\n"},
        FailureCase{"HelpIntoAFolder", HelpAnswers(true, "folder"), "", Printer::None, 5,
                    "Runtime error 005 at SaveHelpText.\n"},
        FailureCase{"HelpOntoAFullDisk", HelpAnswers(true, "/dev/full"), "", Printer::None, 101,
                    "Runtime error 101 at SaveHelpText.\n"},
        FailureCase{"HelpToAFullStandardOutput", HelpAnswers(true, ""), "/dev/full", Printer::None,
                    101, "Runtime error 101 at SaveHelpText.\n"},
        FailureCase{"ReportIntoAMissingFolder",
                    HelpAnswers() + EntryAnswers() + ReportToFile("missing/r.txt"), "",
                    Printer::None, 3, "Runtime error 003 at AskOutputDevice.\n"},
        FailureCase{"ReportIntoAFolder", HelpAnswers() + EntryAnswers() + ReportToFile("folder"),
                    "", Printer::None, 5, "Runtime error 005 at AskOutputDevice.\n"},
        FailureCase{"ReportOntoAFullDisk",
                    HelpAnswers() + EntryAnswers() + ReportToFile("/dev/full"), "", Printer::None,
                    101, "Runtime error 101 at WriteReport.\n"},
        FailureCase{"ReportToAFullStandardOutput", HelpAnswers() + EntryAnswers() + "0\n",
                    "/dev/full", Printer::None, 101, "Runtime error 101 at WriteReport.\n"},
        FailureCase{"PrinterRefusesTheJob", HelpAnswers() + EntryAnswers() + "1\n", "",
                    Printer::Refusing, 160, "Runtime error 160 at WriteReport.\n"},
        FailureCase{"NoPrintCommand", HelpAnswers() + EntryAnswers() + "1\n", "", Printer::Missing,
                    160, "Runtime error 160 at AskOutputDevice.\n"}),
    [](const auto& info) { return info.param.name; });

TEST(FailedOutput, WhatWasWrittenBeforeTheFailureStaysWritten) {
    TempDir dir;
    const RunResult run =
        RunRelcalc({dir.path(),
                    HelpAnswers(true, "help.txt") + EntryAnswers() + ReportToFile("no/r.txt"),
                    "",
                    {}});
    EXPECT_EQ(run.status, 3);
    const std::string help = ReadFile(dir.path() / "help.txt");
    EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 58);
    EXPECT_EQ(help.substr(help.size() - 2), "\r\n");
}

// Where the input ends: before anything, inside the help pages, at the name,
// inside row 1, after a refused answer, before T, before the file name.
class EndOfInput : public ::testing::TestWithParam<int> {};

TEST_P(EndOfInput, StopsWithAMessageAndAStatusOtherThan255) {
    std::string input = HelpAnswers() + EntryAnswers() + ReportToFile("r.txt");
    std::size_t cut = 0;
    for (int line = 0; line < GetParam(); ++line)
        cut = input.find('\n', cut) + 1;
    input.resize(cut);
    if (GetParam() == 9) input += "abc\n";  // a refused load factor, then nothing
    TempDir dir;
    const RunResult run = RunRelcalc({dir.path(), input, "", {}});
    ASSERT_FALSE(run.timedOut) << "looped on the end of the input";
    EXPECT_EQ(run.status, 100);
    EXPECT_EQ(run.err, "relcalc: the input ended while an answer was still expected; stopped.\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "r.txt"));
}

INSTANTIATE_TEST_SUITE_P(CutAfterLines, EndOfInput, ::testing::Values(0, 2, 5, 9, 28, 30));

TEST(Interrupt, SigIntInScriptedModeEndsWith255AndCaretC) {
    int in[2], out[2], err[2];
    ASSERT_EQ(::pipe(in) | ::pipe(out) | ::pipe(err), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            ::close(fd);
        ::execl(RelcalcPath(), "relcalc", static_cast<char*>(nullptr));
        ::_exit(126);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    // The help text on the standard output shows that the program is running
    // and waiting for the next answer; the input stays open.
    const std::string answers = HelpAnswers(true, "");
    ASSERT_EQ(::write(in[1], answers.data(), answers.size()), static_cast<ssize_t>(answers.size()));
    std::string help;
    while (std::count(help.begin(), help.end(), '\n') < 58) {
        pollfd pfd{out[0], POLLIN, 0};
        ASSERT_GT(::poll(&pfd, 1, 20000), 0) << "no help text";
        char buffer[4096];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        ASSERT_GT(n, 0);
        help.append(buffer, static_cast<std::size_t>(n));
    }
    ::kill(pid, SIGINT);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 255) << status;
    char buffer[64] = {};
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(
                                      std::max<ssize_t>(0, ::read(err[0], buffer, sizeof buffer)))),
              "^C\n");
    for (const int fd : {in[1], out[0], err[0]})
        ::close(fd);
}

}  // namespace
}  // namespace relcalc::testing

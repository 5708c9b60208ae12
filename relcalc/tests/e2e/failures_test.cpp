// The ways a scripted run of relcalc ends other than with a written report:
// failed files and devices, and the end of the input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <thread>

#include "core/cp866.h"
#include "tests/support/fake_printer.h"
#include "tests/support/files.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/worked_example.h"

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

TEST_P(FailedOutput, EndsAtOnceWithTheRuntimeErrorAndItsNumber) {
    const FailureCase& c = GetParam();
    std::filesystem::create_directory(dir_.path() / "folder");
    RunOptions options{dir_.path(), c.input, c.stdoutPath, {}};
    // A print command that refuses every job, or none on the PATH at all.
    if (c.printer == Printer::Refusing) {
        options.env.push_back(FakePrinter(dir_.path(), {.status = 1}).PathSetting());
    } else if (c.printer == Printer::Missing) {
        options.env.push_back("PATH=" + (dir_.path() / "bin").string());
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
                    Printer::Refusing, 160, "Runtime error 160 at WriteReport.\nlp: a message\n"},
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

// A signal while the program waits for a print command that never ends: the
// program ends as at any other moment ("^C" and 255 for SIGINT, by the
// signal itself for SIGTERM and SIGHUP), and the print command ends with it.
class PrinterWait : public ::testing::TestWithParam<int> {};

TEST_P(PrinterWait, ASignalEndsThePrintCommandToo) {
    const int signo = GetParam();
    TempDir dir;
    const FakePrinter lp(dir.path(), {.hangs = true});
    RunningRelcalc relcalc(
        {dir.path(), HelpAnswers() + EntryAnswers() + "1\n", "", {lp.PathSetting()}});
    ASSERT_TRUE(lp.Started());
    relcalc.Signal(signo);
    const RunResult run = relcalc.Wait();
    if (signo == SIGINT) {
        EXPECT_EQ(run.status, 255);
        EXPECT_EQ(run.err, "^C\n");
    } else {
        EXPECT_EQ(run.signal, signo);
        EXPECT_EQ(run.err, "");
    }
    EXPECT_EQ(run.out, "");
    for (int i = 0; i < 2000 && !lp.Gone(); ++i)  // a signal takes a moment to land
        ::usleep(10000);
    EXPECT_TRUE(lp.Gone());
}

INSTANTIATE_TEST_SUITE_P(Signals, PrinterWait, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) {
                             return info.param == SIGINT    ? "SigInt"
                                    : info.param == SIGTERM ? "SigTerm"
                                                            : "SigHup";
                         });

// A signal that the program's starter ignored (nohup and SIGHUP) stays
// ignored: of SIGHUP and SIGTERM sent in that order, SIGHUP would be
// delivered first, so an end by SIGTERM shows that SIGHUP went unheard. The
// print command still ends with the program.
TEST(Interrupt, ASignalIgnoredAtStartStaysIgnored) {
    TempDir dir;
    const FakePrinter lp(dir.path(), {.hangs = true});
    RunOptions options{dir.path(), HelpAnswers() + EntryAnswers() + "1\n", "", {lp.PathSetting()}};
    options.ignoredSignals = {SIGHUP};
    RunningRelcalc relcalc(options);
    ASSERT_TRUE(lp.Started());
    relcalc.Signal(SIGHUP);
    relcalc.Signal(SIGTERM);
    const RunResult run = relcalc.Wait();
    EXPECT_EQ(run.signal, SIGTERM);
    for (int i = 0; i < 2000 && !lp.Gone(); ++i)  // a signal takes a moment to land
        ::usleep(10000);
    EXPECT_TRUE(lp.Gone());
}

// A file-size limit (`ulimit -f`) below the size of the help text or the
// report: the write that crosses it fails like a full disk, and what fits
// stays written.
struct LimitCase {
    const char* name;
    std::string input;
    const char* file;  // where the text goes; the standard output is "out.txt"
    const char* message;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class FileSizeLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(FileSizeLimit, IsADiskWriteErrorThatKeepsWhatFits) {
    constexpr long kLimit = 1024;
    const LimitCase& c = GetParam();
    TempDir dir;
    RunOptions options{dir.path(), c.input, (dir.path() / "out.txt").string(), {}};
    options.fileSizeLimit = kLimit;
    const RunResult run = RunRelcalc(options);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.signal, 0) << "killed by signal " << run.signal;
    EXPECT_EQ(run.status, 101);
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(std::filesystem::file_size(dir.path() / c.file), static_cast<std::uintmax_t>(kLimit));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FileSizeLimit,
    ::testing::Values(LimitCase{"HelpFile", HelpAnswers(true, "help.txt"), "help.txt",
                                "Runtime error 101 at SaveHelpText.\n"},
                      LimitCase{"ReportFile",
                                HelpAnswers() + EntryAnswers() + ReportToFile("r.txt"), "r.txt",
                                "Runtime error 101 at WriteReport.\n"},
                      LimitCase{"ReportOnTheStandardOutput", HelpAnswers() + EntryAnswers() + "0\n",
                                "out.txt", "Runtime error 101 at WriteReport.\n"}),
    [](const auto& info) { return info.param.name; });

// The interrupt byte as the answer of a Y/N question ends the run as SIGINT
// does: "^C" on the standard error and status 255.
TEST(Interrupt, ACtrlCByteAnsweringAYesNoQuestionEndsLikeSigInt) {
    const std::string atHelp = "\n\n\n\x03\n";
    std::string atCorrection = HelpAnswers() + EntryAnswers();
    atCorrection.resize(atCorrection.find("N\n50\n"));
    atCorrection += "\x03\n";
    for (const std::string& input : {atHelp, atCorrection}) {
        TempDir dir;
        const RunResult run = RunRelcalc({dir.path(), input, "", {}});
        EXPECT_EQ(run.status, 255);
        EXPECT_EQ(run.err, "^C\n");
        EXPECT_EQ(run.out, "");
    }
}

// Only the first 126 characters of a line are used: a huge answer costs no
// more memory than a short one, and the rest of its line is skipped.
TEST(LongInput, AHugeAnswerLineIsReadInBoundedMemory) {
    TempDir dir;
    const std::string name = kPerformer;
    const std::string input = HelpAnswers() + EntryAnswers() + ReportToFile("r.txt");
    const RunResult normal = RunRelcalc({dir.path(), input, "", {}});
    ASSERT_EQ(normal.status, 0);

    // Written piece by piece, so that this process holds no copy of it
    // (a forked child's memory counts until it starts the program).
    const auto path = dir.path() / "huge.answers";
    {
        std::ofstream out(path, std::ios::binary);
        const std::size_t at = input.find(name) + name.size();
        out << input.substr(0, at);
        const std::string block(1 << 20, 'x');
        for (int i = 0; i < 32; ++i)
            out << block;
        out << input.substr(at);
    }
    RunOptions options{dir.path(), "", "", {}};
    options.inputPath = path;
    const RunResult run = RunRelcalc(options);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 0);
    EXPECT_LT(run.maxRssKiB, normal.maxRssKiB + 8 * 1024)
        << run.maxRssKiB << " KiB against " << normal.maxRssKiB << " KiB";
    // The report names the performer by the first 80 characters.
    const std::string report = ReadFile(dir.path() / "r.txt");
    const std::string performer = Utf8ToCp866(name);
    EXPECT_NE(report.find(performer + std::string(80 - performer.size(), 'x') + "\r\n"),
              std::string::npos);
}

// Reads a FIFO from the moment a writer comes until it closes, in a thread;
// gives up after 20 seconds without a writer.
class FifoReader {
  public:
    explicit FifoReader(const std::filesystem::path& path)
        : thread_([this, path] {
              const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
              if (fd < 0) return;
              for (;;) {
                  pollfd pfd{fd, POLLIN, 0};
                  if (::poll(&pfd, 1, 20000) <= 0) break;
                  char buffer[4096];
                  const ssize_t n = ::read(fd, buffer, sizeof buffer);
                  if (n <= 0) break;
                  text_.append(buffer, static_cast<std::size_t>(n));
              }
              ::close(fd);
          }) {}
    // Waits for the end of the text.
    const std::string& Text() {
        if (thread_.joinable()) thread_.join();
        return text_;
    }
    ~FifoReader() {
        if (thread_.joinable()) thread_.join();
    }

  private:
    std::string text_;
    std::thread thread_;
};

TEST(Fifo, AReportFifoIsWrittenAsAFifoWhenItsReaderComes) {
    TempDir dir;
    const auto fifo = dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    FifoReader reader(fifo);
    const RunResult run =
        RunRelcalc({dir.path(), HelpAnswers() + EntryAnswers() + ReportToFile("fifo"), "", {}});
    EXPECT_EQ(run.status, 0);
    const std::string& report = reader.Text();
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 41);
    struct stat st {};
    ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
}  // namespace relcalc::testing

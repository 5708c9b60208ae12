#include "app/system_targets.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/cp866.h"
#include "dialogue/runtime_error.h"
#include "screen/console.h"
#include "terminal/print_job.h"
#include "tests/support/fake_printer.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_backend.h"

namespace relcalc {
namespace {

using testing::FakePrinter;
using testing::ReadFile;
using testing::ScopedPath;
using testing::TempDir;

TEST(RuntimeErrorText, NumberInThreeDigitsAndTheLocation) {
    EXPECT_EQ(RuntimeErrorText({3, "SaveHelpText"}), "Runtime error 003 at SaveHelpText.");
    EXPECT_EQ(RuntimeErrorText({160, "WriteReport"}), "Runtime error 160 at WriteReport.");
}

TEST(RuntimeErrorText, IsShownOnTheScreenAndGivesTheExitStatus) {
    TestBackend keys;
    Console console(keys);
    console.MoveTo(1, 24);
    EXPECT_EQ(ReportRuntimeError(console, {101, "WriteReport"}), 101);
    EXPECT_EQ(console.screen().Text(1, 24, 33), "Runtime error 101 at WriteReport.");
    EXPECT_EQ(console.screen().Row(), 25);
}

class FileSink : public ::testing::Test {
  protected:
    TempDir dir_{TempDir::Enter::Yes};
    TestBackend keys_;
    Console console_{keys_};
};

TEST_F(FileSink, WritesCp866LinesWithCrLfAndReplacesAnOldFile) {
    std::ofstream("out.txt") << std::string(500, 'x');
    auto opened = OpenNamedOutput(console_, "out.txt", "SaveHelpText");
    ASSERT_TRUE(opened.sink);
    EXPECT_EQ(opened.sink->WriteLine(Utf8ToCp866("СТРОКА")), std::nullopt);
    EXPECT_EQ(opened.sink->WriteLine(""), std::nullopt);
    EXPECT_EQ(opened.sink->Close(), std::nullopt);
    EXPECT_EQ(ReadFile("out.txt"), Utf8ToCp866("СТРОКА") + "\r\n\r\n");
}

TEST_F(FileSink, ACyrillicNameBecomesAUtf8FileName) {
    auto opened = OpenNamedOutput(console_, Utf8ToCp866("отчет.txt"), "AskOutputDevice");
    ASSERT_TRUE(opened.sink);
    EXPECT_EQ(opened.sink->Close(), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists("отчет.txt"));
}

TEST_F(FileSink, FailuresToCreateSayWhatFailed) {
    std::filesystem::create_directory("folder");
    std::ofstream("plain") << "x";
    struct Case {
        const char* name;
        int number;
    };
    const Case cases[] = {
        {"missing/out.txt", errors::kPathNotFound},
        {"plain/out.txt", errors::kPathNotFound},  // a file where a folder should be
        {"folder", errors::kAccessDenied},
    };
    for (const Case& c : cases) {
        auto opened = OpenNamedOutput(console_, c.name, "SaveHelpText");
        EXPECT_FALSE(opened.sink) << c.name;
        EXPECT_EQ(opened.failure, (RuntimeError{c.number, "SaveHelpText"})) << c.name;
    }
}

// The lines are handed over in one write when the sink is closed: that is
// where a full disk fails.
TEST_F(FileSink, AFullDiskFailsTheWrite) {
    auto opened = OpenNamedOutput(console_, "/dev/full", "AskOutputDevice");
    ASSERT_TRUE(opened.sink);
    EXPECT_EQ(opened.sink->WriteLine("line"), std::nullopt);
    EXPECT_EQ(opened.sink->Close(), (RuntimeError{errors::kDiskWriteError, "AskOutputDevice"}));
}

TEST_F(FileSink, AnEmptyNameIsTheStandardOutputOnTheScreenWhenItShowsThere) {
    keys_.SetStandardOutputIsScreen(true);
    console_.MoveTo(1, 24);
    auto opened = SystemTargets().Open(console_, "", "SaveHelpText");
    ASSERT_TRUE(opened.sink);
    EXPECT_EQ(opened.sink->WriteLine("first"), std::nullopt);
    EXPECT_EQ(opened.sink->WriteLine("second"), std::nullopt);
    EXPECT_EQ(opened.sink->Close(), std::nullopt);
    // The lines went through the screen and scrolled it.
    EXPECT_EQ(console_.screen().Text(1, 23, 5), "first");
    EXPECT_EQ(console_.screen().Text(1, 24, 6), "second");
    EXPECT_EQ(console_.screen().Row(), 25);
}

class Printer : public ::testing::Test {
  protected:
    TempDir dir_{TempDir::Enter::Yes};
    TestBackend keys_;
    Console console_{keys_};
};

TEST_F(Printer, TheJobGoesToLpUnchangedAndRaw) {
    const FakePrinter lp(dir_.path(), {.status = 0});
    const ScopedPath path(lp.bin());
    auto opened = OpenPrinter(console_, "AskOutputDevice");
    ASSERT_TRUE(opened.sink);
    const std::string line = Utf8ToCp866("   1.  ИНТЕГРАЛЬНЫЕ МИКРОСХЕМЫ   ") + "\xff\x01";
    EXPECT_EQ(opened.sink->WriteLine(line), std::nullopt);
    EXPECT_EQ(opened.sink->WriteLine("end"), std::nullopt);
    EXPECT_EQ(opened.sink->Close(), std::nullopt);
    EXPECT_EQ(lp.Job(), line + "\r\nend\r\n");
    EXPECT_EQ(lp.Args(), "-s\n-o\nraw\n");
}

// A refused job carries what the command said on its standard error, for
// the user to read once the run has ended; what could act on a terminal is
// shown escaped.
TEST_F(Printer, TheCommandsMessageIsShownWithItsControlsEscaped) {
    const FakePrinter lp(dir_.path(), {.status = 1});
    std::ofstream(lp.bin() / "lp") << "#!/bin/sh\n"
                                   << "/bin/cat > /dev/null\n"
                                   << "printf 'lp: \\033[2Jgone\\r\\nsecond line' >&2\n"
                                   << "exit 1\n";
    const ScopedPath path(lp.bin());
    auto opened = OpenPrinter(console_, "AskOutputDevice");
    ASSERT_TRUE(opened.sink);
    const auto failure = opened.sink->Close();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->detail, "lp: \\x1B[2Jgone\\r\nsecond line\n");
}
// A refused job carries what the command said on its standard error, for
// the user to read once the run has ended.
TEST_F(Printer, ARefusedJobIsADeviceWriteFaultWithTheCommandsMessage) {
    const FakePrinter lp(dir_.path(), {.status = 1});
    const ScopedPath path(lp.bin());
    auto opened = OpenPrinter(console_, "AskOutputDevice");
    ASSERT_TRUE(opened.sink);
    EXPECT_EQ(opened.sink->WriteLine("line"), std::nullopt);
    EXPECT_EQ(opened.sink->Close(),
              (RuntimeError{errors::kDeviceWriteFault, "AskOutputDevice", "lp: a message\n"}));
}

// A command that talks far more than is kept is read to its end (it is not
// left blocked on a full pipe), and only the first bytes are kept.
TEST_F(Printer, ALongMessageIsReadToItsEndAndKeptInPart) {
    const FakePrinter lp(dir_.path(), {.status = 1});
    std::ofstream(lp.bin() / "lp")
        << "#!/bin/sh\n"
        << "/bin/cat > /dev/null\n"
        << "/usr/bin/yes 'lp: no such queue' | /usr/bin/head -c 1000000 >&2\n"
        << "exit 1\n";
    const ScopedPath path(lp.bin());
    auto opened = OpenPrinter(console_, "AskOutputDevice");
    ASSERT_TRUE(opened.sink);
    EXPECT_EQ(opened.sink->WriteLine("line"), std::nullopt);
    const auto failure = opened.sink->Close();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->number, errors::kDeviceWriteFault);
    // The first bytes it wrote, the line cut there ended.
    std::string said;
    while (said.size() < PrintJob::kMessageLimit)
        said += "lp: no such queue\n";
    said.resize(PrintJob::kMessageLimit);
    EXPECT_EQ(failure->detail, said + "\n");
}

TEST_F(Printer, AMissingLpIsADeviceWriteFault) {
    const auto opened = [&] {
        const ScopedPath path(dir_.path());
        return OpenPrinter(console_, "AskOutputDevice");
    }();
    EXPECT_FALSE(opened.sink);
    EXPECT_EQ(opened.failure, (RuntimeError{errors::kDeviceWriteFault, "AskOutputDevice"}));
}

// A print command that has not ended when the time limit after its input
// has run out is ended, and the print fails; the limit holds whether or not
// the command read its input.
TEST_F(Printer, ACommandThatNeverEndsIsEndedAtTheTimeLimit) {
    for (const bool reads : {true, false}) {
        const FakePrinter lp(dir_.path(), {.reads = reads, .hangs = true});
        const ScopedPath path(lp.bin());
        auto opened = OpenPrinter(console_, "AskOutputDevice", std::chrono::milliseconds(300));
        ASSERT_TRUE(opened.sink);
        EXPECT_EQ(opened.sink->WriteLine("line"), std::nullopt);
        ASSERT_TRUE(lp.Started());
        EXPECT_EQ(opened.sink->Close(),
                  (RuntimeError{errors::kDeviceWriteFault, "AskOutputDevice", "lp: a message\n"}));
        EXPECT_TRUE(lp.Gone()) << "reads: " << reads;
    }
}

TEST_F(Printer, TheInterruptKeyEndsTheWaitAndTheCommand) {
    const FakePrinter lp(dir_.path(), {.hangs = true});
    const ScopedPath path(lp.bin());
    auto opened = OpenPrinter(console_, "AskOutputDevice");
    ASSERT_TRUE(opened.sink);
    EXPECT_EQ(opened.sink->WriteLine("line"), std::nullopt);
    ASSERT_TRUE(lp.Started());
    keys_.Press(keys::kCtrlC);
    console_.MoveTo(1, 24);
    EXPECT_THROW(opened.sink->Close(), Interrupted);
    opened.sink.reset();
    EXPECT_EQ(console_.screen().Text(1, 24, 2), "^C");
    EXPECT_TRUE(lp.Gone());
}

TEST_F(FileSink, AFifoWithoutAReaderIsWaitedForUntilTheInterruptKey) {
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    keys_.Press(keys::kCtrlC);
    EXPECT_THROW(OpenNamedOutput(console_, "fifo", "SaveHelpText"), Interrupted);
    EXPECT_EQ(keys_.Remaining(), 0u);
}

// A FIFO with a reader that reads only when the test says so.
class FifoSink : public FileSink {
  protected:
    void SetUp() override {
        ASSERT_EQ(::mkfifo("fifo", 0600), 0);
        reader_ = ::open("fifo", O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader_, 0);
        opened_ = OpenNamedOutput(console_, "fifo", "SaveHelpText");
        ASSERT_TRUE(opened_.sink);
    }
    void TearDown() override { ::close(reader_); }

    int reader_ = -1;
    OpenedSink opened_;
};

TEST_F(FifoSink, AReaderThatStopsReadingIsWaitedForUntilTheInterruptKey) {
    keys_.Press(keys::kCtrlC);
    // Far more than the FIFO holds: a write has to wait, and the key ends it.
    const std::string line(1000, 'x');
    for (int i = 0; i < 1000; ++i)
        opened_.sink->WriteLine(line);
    EXPECT_THROW(opened_.sink->Close(), Interrupted);
}

TEST_F(FifoSink, IsWrittenInPlace) {
    EXPECT_EQ(opened_.sink->WriteLine("line"), std::nullopt);
    EXPECT_EQ(opened_.sink->Close(), std::nullopt);
    char buffer[16] = {};
    EXPECT_EQ(::read(reader_, buffer, sizeof buffer), 6);
    EXPECT_EQ(std::string(buffer), "line\r\n");
    EXPECT_TRUE(std::filesystem::is_fifo("fifo"));
}

}  // namespace
}  // namespace relcalc

// relcalc in terminal mode, under a pseudo-terminal: the interrupt key and
// the signals end it with the terminal's modes put back, and a terminal that
// is too small is asked to grow and, when it does not, gets a message
// instead of a garbled screen until it is large enough.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "core/cp866.h"

#include "tests/support/fake_printer.h"
#include "tests/support/files.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/worked_example.h"

namespace relcalc::testing {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTimeout = std::chrono::seconds(20);

// How the program is started on the terminal, beyond its size and folder.
struct PtyStart {
    std::vector<std::string> env;  // NAME=value on top of the test's environment
    bool closeStdout = false;      // as `relcalc >&-`
    // A command found on PATH in place of the program itself.
    std::vector<std::string> command{};
};

class PtyRun {
  public:
    PtyRun(int columns, int rows, const std::filesystem::path& dir = ".",
           const PtyStart& start = {}) {
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = static_cast<unsigned short>(rows);
        EXPECT_EQ(::openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
        ::tcgetattr(slave_, &initial_);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setsid();
            ::ioctl(slave_, TIOCSCTTY, 0);
            if (::chdir(dir.c_str()) != 0) ::_exit(125);
            // The program starts as from a shell: every signal at its default,
            // none held back; and a crash it is made to have leaves no core.
            for (const int signo : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
                ::signal(signo, SIG_DFL);
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            for (int fd = 0; fd < 3; ++fd)
                ::dup2(slave_, fd);
            ::close(master_);
            ::close(slave_);
            if (start.closeStdout) ::close(STDOUT_FILENO);
            for (const std::string& setting : start.env)
                ::putenv(const_cast<char*>(setting.c_str()));
            if (start.command.empty()) {
                ::execl(RelcalcPath(), "relcalc", static_cast<char*>(nullptr));
            } else {
                std::vector<char*> argv;
                for (const std::string& arg : start.command)
                    argv.push_back(const_cast<char*>(arg.c_str()));
                argv.push_back(nullptr);
                ::execvp(argv[0], argv.data());
            }
            ::_exit(126);
        }
    }
    ~PtyRun() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(master_);
        ::close(slave_);
    }

    // Reads what the program paints until `done` holds; false on a timeout.
    bool WaitUntil(const std::function<bool()>& done) {
        const auto deadline = Clock::now() + kTimeout;
        while (!done()) {
            if (Clock::now() > deadline) return false;
            ReadSome(50);
        }
        return true;
    }
    // Reads on until nothing has come for quietMs.
    void ReadWhileItComes(int quietMs) {
        while (ReadSome(quietMs)) {
        }
    }
    // Reads what the program paints until `text` has appeared after `from`.
    bool WaitFor(const std::string& text, std::size_t from = 0) {
        return WaitUntil([&] { return output_.find(text, from) != std::string::npos; });
    }

    void Type(const std::string& bytes) {
        EXPECT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void Signal(int signo) { ::kill(pid_, signo); }
    // Resizes the terminal, as a window would; the program gets SIGWINCH.
    void Resize(int columns, int rows) {
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = static_cast<unsigned short>(rows);
        ::ioctl(master_, TIOCSWINSZ, &size);
    }
    std::size_t Seen() const { return output_.size(); }
    // True while the program has not ended.
    bool Running() const { return !exited_ && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
    void SetModes(const termios& modes) { ::tcsetattr(slave_, TCSANOW, &modes); }

    // Waits for the end and returns the wait status; -1 on a timeout.
    int Wait() {
        const auto deadline = Clock::now() + kTimeout;
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline) return -1;
            ReadSome(10);
        }
        exited_ = true;
        while (ReadSome(0)) {
        }
        return status;
    }

    // Waits for the end without reading what the program writes, as a
    // terminal that has stopped reading; the wait status, -1 on a timeout.
    int WaitWithoutReading() {
        const auto deadline = Clock::now() + kTimeout;
        const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                if (pidfd >= 0) ::close(pidfd);
                return -1;
            }
            // Where the kernel (or an emulator) has no pidfd, looked at anew
            // every 10 ms.
            pollfd pfd{pidfd, POLLIN, 0};
            ::poll(&pfd, pidfd >= 0 ? 1 : 0, pidfd >= 0 ? 1000 : 10);
        }
        if (pidfd >= 0) ::close(pidfd);
        exited_ = true;
        return status;
    }
    // Resizes the terminal `times` times, between columns x rows and one
    // more of each, without reading what the program paints for it, and on
    // until the terminal can take no more of it. A writer that the terminal
    // stopped may also sleep on while the terminal would take a little
    // again (the kernel wakes it only once its reader reads): a hundred
    // times as many resizes are the end of it either way.
    void FillByResizing(int times, int columns, int rows) {
        for (int i = 0; i < 100 * times; ++i) {
            Resize(columns + i % 2, rows + i % 2);
            if (i >= times && !Writable()) return;
        }
    }

    termios Modes() const {
        termios now{};
        ::tcgetattr(slave_, &now);
        return now;
    }
    const termios& initial() const { return initial_; }
    const std::string& output() const { return output_; }

  private:
    // Whether the terminal takes more bytes from the program's side now.
    bool Writable() const {
        pollfd pfd{slave_, POLLOUT, 0};
        return ::poll(&pfd, 1, 0) > 0 && (pfd.revents & POLLOUT) != 0;
    }
    bool ReadSome(int timeoutMs) {
        pollfd pfd{master_, POLLIN, 0};
        if (::poll(&pfd, 1, timeoutMs) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) return false;
        output_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    int master_ = -1;
    int slave_ = -1;
    pid_t pid_ = -1;
    bool exited_ = false;
    termios initial_{};
    std::string output_;
};

bool SameModes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag &&
           a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
}

// Back to the terminal's own colours, cursor shown, a fresh line below the screen.
const std::string kRestored = "\x1b[0m\x1b[?25h\x1b[25;1H\r\n";  // ONLCR adds the CR
// The same before the screen was painted: a fresh line below what stands there.
const std::string kRestoredUnpainted = "\x1b[0m\x1b[?25h\r\r\n";

enum class Way { CtrlCKey, SigInt, SigTerm, SigHup };

struct WayCase {
    const char* name;
    Way way;
};

// Test names show the case's name, not its bytes.
void PrintTo(const WayCase& c, std::ostream* os) {
    *os << c.name;
}

const WayCase kWays[] = {{"CtrlCKey", Way::CtrlCKey},
                         {"SigInt", Way::SigInt},
                         {"SigTerm", Way::SigTerm},
                         {"SigHup", Way::SigHup}};

bool IsInterrupt(Way way) {
    return way == Way::CtrlCKey || way == Way::SigInt;
}

// Ends the run the given way; the interrupt key comes after `keys`.
void EndBy(PtyRun& run, Way way, const char* keys) {
    switch (way) {
        case Way::CtrlCKey:
            run.Type(keys);
            break;
        case Way::SigInt:
            run.Signal(SIGINT);
            break;
        case Way::SigTerm:
            run.Signal(SIGTERM);
            break;
        case Way::SigHup:
            run.Signal(SIGHUP);
            break;
    }
}

// The interrupt is status 255; a terminating signal ends the program by
// that signal once the terminal is restored.
bool EndedAsItShould(int status, Way way) {
    switch (way) {
        case Way::SigTerm:
            return WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;
        case Way::SigHup:
            return WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP;
        default:
            return WIFEXITED(status) && WEXITSTATUS(status) == 255;
    }
}

class WayOut : public ::testing::TestWithParam<WayCase> {};

TEST_P(WayOut, RestoresTheTerminal) {
    PtyRun run(80, 25);
    ASSERT_TRUE(run.WaitFor("<ENTER>")) << "the first help page never appeared";
    // While it runs, the terminal is raw: no echo, no line editing, no signals.
    EXPECT_EQ(run.Modes().c_lflag & (ECHO | ICANON | ISIG), 0u);
    EndBy(run, GetParam().way, "abc\x03");
    const int status = run.Wait();
    ASSERT_NE(status, -1) << "relcalc did not end";
    EXPECT_TRUE(SameModes(run.Modes(), run.initial()));
    const std::string& out = run.output();
    ASSERT_GE(out.size(), kRestored.size());
    EXPECT_EQ(out.substr(out.size() - kRestored.size()), kRestored);
    EXPECT_FALSE(std::regex_search(out, std::regex("\x1b\\[8;[0-9]+;[0-9]+t")))
        << "a terminal that fits was asked to grow";
    EXPECT_TRUE(EndedAsItShould(status, GetParam().way)) << status;
    if (IsInterrupt(GetParam().way)) {
        EXPECT_NE(out.find("^C"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, WayOut, ::testing::ValuesIn(kWays),
                         [](const auto& info) { return info.param.name; });

// A crash, an abort or SIGQUIT during a question: the terminal is given back
// in its own modes all the same, and the program dies of that very signal,
// as it would have without the handler.
class FatalSignal : public ::testing::TestWithParam<int> {};

TEST_P(FatalSignal, RestoresTheTerminalAndEndsByThatSignal) {
    const int signo = GetParam();
    PtyRun run(80, 25);
    ASSERT_TRUE(run.WaitFor("<ENTER>")) << "the first help page never appeared";
    EXPECT_EQ(run.Modes().c_lflag & (ECHO | ICANON | ISIG), 0u);
    run.Signal(signo);
    const int status = run.Wait();
    ASSERT_NE(status, -1) << "relcalc did not end";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signo) << status;
    EXPECT_TRUE(SameModes(run.Modes(), run.initial()));
    const std::string& out = run.output();
    ASSERT_GE(out.size(), kRestored.size());
    EXPECT_EQ(out.substr(out.size() - kRestored.size()), kRestored);
}

INSTANTIATE_TEST_SUITE_P(Signals, FatalSignal,
                         ::testing::Values(SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL),
                         [](const auto& info) {
                             const char* name = sigabbrev_np(info.param);
                             return std::string("Sig") + (name ? name : "Unknown");
                         });

TEST(Terminal, TheInterruptKeyWritesCaretCAfterTheEchoedText) {
    PtyRun run(80, 25);
    ASSERT_TRUE(run.WaitFor("<ENTER>"));
    const std::size_t typedAt = run.output().size();
    run.Type("xyz");
    ASSERT_TRUE(run.WaitFor("z", typedAt));
    const std::size_t echoedAt = run.output().find('z', typedAt);
    run.Type("\x03");
    ASSERT_NE(run.Wait(), -1);
    // The echo starts at (1, 23) below the first help page: "^C" is painted
    // at the cursor right after "xyz", in the screen's colours.
    const std::string& out = run.output();
    EXPECT_NE(out.find("\x1b[23;4H\x1b[0;93;44m^C", echoedAt), std::string::npos);
}

// The program's messages in UTF-8, and the time a terminal gets to grow.
PtyStart GrowWait(int ms) {
    return {{"LANG=C.UTF-8", "LC_ALL=", "LC_CTYPE=", "RELCALC_GROW_WAIT_MS=" + std::to_string(ms)}};
}

// The end of the too-small message: once it has come, all of it is there.
const std::string kWhatToDoEnd = "выйти.";

std::string TooSmallText(int columns, int rows) {
    return "relcalc: терминал слишком мал: " + std::to_string(columns) + " x " +
           std::to_string(rows) +
           " (столбцов x строк), нужно не менее 80 x 25. Увеличьте окно терминала или нажмите "
           "Ctrl-C, чтобы выйти.";
}

// The lines of the last message drawn after `from` on a cleared terminal, up
// to the end of the output.
std::vector<std::string> ShownLines(const std::string& out, std::size_t from) {
    const std::string clear = "\x1b[0m\x1b[2J\x1b[H";
    const std::size_t at = out.rfind(clear);
    if (at == std::string::npos || at < from) return {};
    std::vector<std::string> lines(1);
    for (const char c : out.substr(at + clear.size())) {
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\r') {
            lines.back() += c;
        }
    }
    return lines;
}

std::size_t Columns(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The message shown after `from` is the one for `columns` x `rows`, in lines
// that fit the terminal's width.
void ExpectMessageFits(const std::string& out, std::size_t from, int columns, int rows) {
    const std::vector<std::string> lines = ShownLines(out, from);
    ASSERT_FALSE(lines.empty()) << out.substr(from);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(Columns(line), static_cast<std::size_t>(columns)) << line;
        EXPECT_EQ(line.find("\x1b"), std::string::npos) << line;
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, TooSmallText(columns, rows));
}

// A terminal that ignores the request to grow, in a window of the usual
// default size, in a narrow one, and in a locale that is not UTF-8 (the
// terminal is painted in UTF-8 all the same, as the screen is).
struct TooSmallCase {
    const char* name;
    int columns, rows;
    const char* lang;
};

void PrintTo(const TooSmallCase& c, std::ostream* os) {
    *os << c.name;
}

class TooSmallTerminal : public ::testing::TestWithParam<TooSmallCase> {};

TEST_P(TooSmallTerminal, ShowsTheMessageInLinesThatFitAndWaitsWithoutEcho) {
    const TooSmallCase& c = GetParam();
    PtyStart start = GrowWait(0);
    start.env.push_back(std::string("LANG=") + c.lang);
    PtyRun run(c.columns, c.rows, ".", start);
    ASSERT_TRUE(run.WaitFor(kWhatToDoEnd)) << run.output();
    const std::string& out = run.output();
    // The request to grow, which this terminal ignores, comes first.
    EXPECT_EQ(out.rfind("\x1b[8;25;80t", 0), 0u) << out;
    ExpectMessageFits(out, 0, c.columns, c.rows);
    EXPECT_EQ(run.Modes().c_lflag & (ECHO | ICANON | ISIG), 0u);
    ASSERT_TRUE(run.Running());
    run.Type("\x03");
    const int status = run.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 255) << status;
    // "^C" once, at the end of the message, which stays in its place, and
    // the terminal as it was on the next line.
    const std::string end = "выйти.^C" + kRestoredUnpainted;
    ASSERT_GE(run.output().size(), end.size());
    EXPECT_EQ(run.output().substr(run.output().size() - end.size()), end);
    EXPECT_TRUE(SameModes(run.Modes(), run.initial()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, TooSmallTerminal,
                         ::testing::Values(TooSmallCase{"Desktop80x24", 80, 24, "C.UTF-8"},
                                           TooSmallCase{"Narrow40x20", 40, 20, "ru_RU.UTF-8"},
                                           TooSmallCase{"PlainLocale60x20", 60, 20, "C"}),
                         [](const auto& info) { return info.param.name; });

TEST(Terminal, TooSmallKeepsWaitingAndStartsOnceLargeEnough) {
    const auto started = Clock::now();
    PtyRun run(80, 24, ".", GrowWait(0));
    ASSERT_TRUE(run.WaitFor(kWhatToDoEnd));
    // Still there two seconds after the start, and the keys typed meanwhile
    // answer nothing.
    run.Type("y\r");
    ASSERT_TRUE(run.WaitUntil([&] { return Clock::now() - started >= std::chrono::seconds(2); }));
    EXPECT_TRUE(run.Running());
    // A new size that is still too small gets the message for that size.
    std::size_t from = run.Seen();
    run.Resize(50, 24);
    ASSERT_TRUE(run.WaitFor(kWhatToDoEnd, from));
    ExpectMessageFits(run.output(), from, 50, 24);
    from = run.Seen();
    run.Resize(80, 25);
    // The first help page, painted whole.
    ASSERT_TRUE(run.WaitFor("<ENTER>", from)) << "the dialogue never started";
    EXPECT_NE(run.output().find("\x1b[2J", from), std::string::npos);
    // The help page still waits for its Enter: the "y" and Enter typed while
    // waiting were dropped.
    run.ReadWhileItComes(200);
    EXPECT_EQ(run.output().find("ПЕРЕД ВВОДОМ", from), std::string::npos);
    run.Type("\x03");
    const int status = run.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 255) << status;
    EXPECT_TRUE(SameModes(run.Modes(), run.initial()));
}

// The wait for a larger terminal ends with the program as every wait does,
// the terminal restored.
class WaitingForSize : public ::testing::TestWithParam<WayCase> {};

TEST_P(WaitingForSize, EndsOnTheInterruptKeyAndOnSignals) {
    PtyRun run(80, 24, ".", GrowWait(0));
    ASSERT_TRUE(run.WaitFor(kWhatToDoEnd));
    const std::size_t from = run.Seen();
    EndBy(run, GetParam().way, "\x03");
    const int status = run.Wait();
    ASSERT_NE(status, -1) << "relcalc did not end";
    EXPECT_TRUE(EndedAsItShould(status, GetParam().way)) << status;
    const std::string caretC = IsInterrupt(GetParam().way) ? "^C" : "";
    // The message stays where it is; the terminal's own modes and colours
    // come back on the next line.
    EXPECT_EQ(run.output().substr(from), caretC + kRestoredUnpainted);
    EXPECT_TRUE(SameModes(run.Modes(), run.initial()));
}

INSTANTIATE_TEST_SUITE_P(Ways, WaitingForSize, ::testing::ValuesIn(kWays),
                         [](const auto& info) { return info.param.name; });

// A terminal smaller than the screen at start, and the size it is asked
// to grow to: a dimension that is large enough already stays as it is.
struct GrowCase {
    const char* name;
    int columns, rows;
    int grownColumns, grownRows;
    const char* request;
};

void PrintTo(const GrowCase& c, std::ostream* os) {
    *os << c.name;
}

class SmallTerminal : public ::testing::TestWithParam<GrowCase> {};

TEST_P(SmallTerminal, ThatGrowsWhenAskedRunsNormally) {
    const GrowCase& c = GetParam();
    // However slow the test is to play the emulator, the terminal grows in time.
    PtyRun run(c.columns, c.rows, ".", GrowWait(60000));
    // The test plays the terminal emulator: it answers the request by
    // resizing, which sends SIGWINCH.
    ASSERT_TRUE(run.WaitFor(c.request)) << "no request to grow: " << run.output();
    run.Resize(c.grownColumns, c.grownRows);
    ASSERT_TRUE(run.WaitFor("<ENTER>")) << "the first help page never appeared";
    run.Type("\x03");
    const int status = run.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 255) << status;
    EXPECT_TRUE(SameModes(run.Modes(), run.initial()));
    const std::string& out = run.output();
    EXPECT_EQ(out.find("слишком мал"), std::string::npos);
    ASSERT_GE(out.size(), kRestored.size());
    EXPECT_EQ(out.substr(out.size() - kRestored.size()), kRestored);
}

TEST_P(SmallTerminal, ThatIgnoresTheRequestGetsTheMessageAndWaits) {
    const GrowCase& c = GetParam();
    PtyRun run(c.columns, c.rows, ".", GrowWait(0));
    ASSERT_TRUE(run.WaitFor(kWhatToDoEnd)) << run.output();
    const std::string& out = run.output();
    const std::size_t requestAt = out.find(c.request);
    ASSERT_NE(requestAt, std::string::npos) << out;
    ExpectMessageFits(out, requestAt, c.columns, c.rows);
    EXPECT_TRUE(run.Running());
    run.Type("\x03");
    const int status = run.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 255) << status;
    EXPECT_TRUE(SameModes(run.Modes(), run.initial()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallTerminal,
                         ::testing::Values(GrowCase{"OneRowShort", 80, 24, 80, 25, "\x1b[8;25;80t"},
                                           GrowCase{"Narrow", 60, 30, 80, 30, "\x1b[8;30;80t"},
                                           GrowCase{"WideButLow", 100, 20, 100, 25,
                                                    "\x1b[8;25;100t"}),
                         [](const auto& info) { return info.param.name; });

// The wait for the terminal to grow ends with the program, as every wait
// does; the terminal is raw already, so the interrupt key is not echoed by
// the terminal besides the program's own "^C".
class GrowWaitEnds : public ::testing::TestWithParam<WayCase> {};

TEST_P(GrowWaitEnds, OnTheInterruptKeyAndOnSignals) {
    PtyRun run(80, 24, ".", GrowWait(60000));
    ASSERT_TRUE(run.WaitFor("\x1b[8;25;80t"));
    EXPECT_EQ(run.Modes().c_lflag & (ECHO | ICANON | ISIG), 0u);
    const bool byKey = GetParam().way == Way::CtrlCKey;
    if (byKey) {
        run.Type("\x03");
    } else {
        run.Signal(SIGTERM);
    }
    const int status = run.Wait();
    ASSERT_NE(status, -1) << "relcalc did not end";
    const std::string& out = run.output();
    if (byKey) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 255) << status;
        EXPECT_EQ(out, "\x1b[8;25;80t^C" + kRestoredUnpainted);
    } else {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    }
    EXPECT_EQ(out.find("слишком мал"), std::string::npos) << out;
    EXPECT_TRUE(SameModes(run.Modes(), run.initial()));
}

INSTANTIATE_TEST_SUITE_P(Ways, GrowWaitEnds,
                         ::testing::Values(WayCase{"CtrlCKey", Way::CtrlCKey},
                                           WayCase{"SigTerm", Way::SigTerm}),
                         [](const auto& info) { return info.param.name; });

TEST(Terminal, ShrinkingBelowTheScreenShowsAMessageUntilItGrowsAgain) {
    PtyRun run(80, 25);
    ASSERT_TRUE(run.WaitFor("<ENTER>"));
    std::size_t from = run.Seen();
    run.Resize(70, 25);
    ASSERT_TRUE(run.WaitFor(kWhatToDoEnd, from));
    ExpectMessageFits(run.output(), from, 70, 25);
    from = run.Seen();
    run.Resize(100, 30);
    // The whole screen is painted again, from a cleared terminal.
    ASSERT_TRUE(run.WaitFor("<ENTER>", from));
    EXPECT_NE(run.output().find("\x1b[2J", from), std::string::npos);
    run.Type("\x03");
    ASSERT_NE(run.Wait(), -1);
}

// The terminal made smaller than the screen while the dialogue runs, then
// larger again or not, and the run ended: whatever the order, the last
// thing on the terminal is readable. While the message stands there, it
// stays where it is with the "^C" after it and the prompt comes on the next
// line, as when the program started on a small terminal; once the terminal
// is large enough again, the run ends as it does on the screen.
enum class Change { Shrink, Grow };

struct ResizeCase {
    const char* name;
    std::vector<Change> changes;
    Way way;
};

void PrintTo(const ResizeCase& c, std::ostream* os) {
    *os << c.name;
}

class ResizedWhileRunning : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ResizedWhileRunning, EndsWithALastScreenThatCanBeRead) {
    const ResizeCase& c = GetParam();
    PtyRun run(80, 25, ".", GrowWait(0));
    ASSERT_TRUE(run.WaitFor("<ENTER>"));
    std::size_t from = run.Seen();
    for (const Change change : c.changes) {
        from = run.Seen();
        if (change == Change::Shrink) {
            run.Resize(80, 24);
            ASSERT_TRUE(run.WaitFor(kWhatToDoEnd, from));
            ExpectMessageFits(run.output(), from, 80, 24);
        } else {
            run.Resize(80, 25);
            ASSERT_TRUE(run.WaitFor("<ENTER>", from));
        }
    }
    EndBy(run, c.way, "\x03");
    const int status = run.Wait();
    ASSERT_NE(status, -1) << "relcalc did not end";
    EXPECT_TRUE(EndedAsItShould(status, c.way)) << status;
    EXPECT_TRUE(SameModes(run.Modes(), run.initial()));
    const std::string after = run.output().substr(from);
    const std::string caretC = IsInterrupt(c.way) ? "^C" : "";
    if (c.changes.back() == Change::Shrink) {
        EXPECT_EQ(after.substr(after.find(kWhatToDoEnd)),
                  kWhatToDoEnd + caretC + kRestoredUnpainted);
    } else {
        ASSERT_GE(after.size(), kRestored.size());
        EXPECT_EQ(after.substr(after.size() - kRestored.size()), kRestored);
        EXPECT_NE(after.find(caretC), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ResizedWhileRunning,
    ::testing::Values(ResizeCase{"ShrunkThenCtrlCKey", {Change::Shrink}, Way::CtrlCKey},
                      ResizeCase{"ShrunkThenSigInt", {Change::Shrink}, Way::SigInt},
                      ResizeCase{"ShrunkThenSigTerm", {Change::Shrink}, Way::SigTerm},
                      ResizeCase{
                          "ShrunkGrownThenCtrlCKey", {Change::Shrink, Change::Grow}, Way::CtrlCKey},
                      ResizeCase{"ShrunkGrownShrunkThenCtrlCKey",
                                 {Change::Shrink, Change::Grow, Change::Shrink},
                                 Way::CtrlCKey}),
    [](const auto& info) { return info.param.name; });

// A terminal that has stopped reading, its buffer filled by what the program
// painted for 3,000 resizes: a terminating signal still ends the program,
// in the dialogue and in the wait for a larger terminal alike, with the
// status of that signal and the terminal's modes put back (the bytes of the
// restore go only as far as the terminal takes them).
struct StalledCase {
    const char* name;
    bool tooSmall;  // waiting for a larger terminal
    Way way;
};

void PrintTo(const StalledCase& c, std::ostream* os) {
    *os << c.name;
}

class StalledTerminal : public ::testing::TestWithParam<StalledCase> {};

TEST_P(StalledTerminal, ATerminatingSignalStillEndsTheProgram) {
    const StalledCase& c = GetParam();
    const int columns = c.tooSmall ? 60 : 80;
    const int rows = c.tooSmall ? 20 : 25;
    PtyRun run(columns, rows, ".", GrowWait(0));
    ASSERT_TRUE(run.WaitFor(c.tooSmall ? kWhatToDoEnd : "<ENTER>"));
    run.FillByResizing(3000, columns, rows);
    EndBy(run, c.way, "");
    const int status = run.WaitWithoutReading();
    ASSERT_NE(status, -1) << "relcalc did not end while its terminal did not read";
    EXPECT_TRUE(EndedAsItShould(status, c.way)) << status;
    EXPECT_TRUE(SameModes(run.Modes(), run.initial()));
}

INSTANTIATE_TEST_SUITE_P(Ways, StalledTerminal,
                         ::testing::Values(StalledCase{"DialogueSigTerm", false, Way::SigTerm},
                                           StalledCase{"DialogueSigHup", false, Way::SigHup},
                                           StalledCase{"DialogueSigInt", false, Way::SigInt},
                                           StalledCase{"WaitForSizeSigTerm", true, Way::SigTerm},
                                           StalledCase{"WaitForSizeSigHup", true, Way::SigHup},
                                           StalledCase{"WaitForSizeSigInt", true, Way::SigInt}),
                         [](const auto& info) { return info.param.name; });

TEST(Terminal, ResumingAfterAStopTakesTheTerminalBackAndPaintsAgain) {
    PtyRun run(80, 25);
    ASSERT_TRUE(run.WaitFor("<ENTER>"));
    // While a job is stopped, the shell puts its own modes on the terminal.
    termios cooked = run.initial();
    run.SetModes(cooked);
    const std::size_t from = run.Seen();
    run.Signal(SIGCONT);
    ASSERT_TRUE(run.WaitFor("<ENTER>", from));
    EXPECT_EQ(run.Modes().c_lflag & (ECHO | ICANON | ISIG), 0u);
    run.Type("\x03");
    const int status = run.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 255) << status;
    EXPECT_TRUE(SameModes(run.Modes(), run.initial()));
}

// The command of a desktop entry's Exec key, as a launcher makes it: the
// escapes of the value first, then the arguments, whole or in double quotes
// (in which a backslash takes the next character as it is).
std::vector<std::string> ExecCommand(const std::filesystem::path& entry) {
    std::ifstream in(entry);
    std::string line;
    while (std::getline(in, line) && line.rfind("Exec=", 0) != 0) {
    }
    std::string value;
    for (std::size_t i = 5; i < line.size(); ++i) {
        const char c = line[i];
        if (c != '\\' || i + 1 == line.size()) {
            value += c;
            continue;
        }
        const char next = line[++i];
        value += next == 's'   ? ' '
                 : next == 'n' ? '\n'
                 : next == 't' ? '\t'
                 : next == 'r' ? '\r'
                               : next;
    }
    std::vector<std::string> args;
    std::string arg;
    bool inArg = false;
    bool quoted = false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (quoted && c == '\\' && i + 1 < value.size()) {
            arg += value[++i];
        } else if (c == '"') {
            quoted = !quoted;
            inArg = true;
        } else if (c == ' ' && !quoted) {
            if (inArg) args.push_back(arg);
            arg.clear();
            inArg = false;
        } else {
            arg += c;
            inArg = true;
        }
    }
    if (inArg) args.push_back(arg);
    return args;
}

// Started from its menu entry, the terminal window is named after the
// program rather than the shell that keeps it open, and stays open after
// the end until Enter.
TEST(Terminal, TheMenuEntryNamesItsWindowAndKeepsItOpenUntilEnter) {
    const std::vector<std::string> command = ExecCommand(RELCALC_DESKTOP_ENTRY);
    ASSERT_FALSE(command.empty());
    const std::string folder = std::filesystem::path(RelcalcPath()).parent_path();
    const char* path = std::getenv("PATH");
    PtyStart start{{"PATH=" + folder + ":" + (path ? path : "/usr/bin:/bin")}, false, command};
    PtyRun run(80, 25, ".", start);
    ASSERT_TRUE(run.WaitFor("<ENTER>")) << run.output();
    EXPECT_EQ(run.output().rfind("\x1b]0;relcalc\x07", 0), 0u) << run.output().substr(0, 40);
    run.Type("\x03");
    ASSERT_TRUE(run.WaitFor("Нажмите Enter, чтобы закрыть это окно."));
    EXPECT_TRUE(run.Running());
    run.Type("\r");
    const int status = run.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// Whether UTF-8 text holds a Cyrillic letter (their first bytes are D0 to D3).
bool HasCyrillic(const std::string& utf8) {
    return std::any_of(utf8.begin(), utf8.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0xD0 && static_cast<unsigned char>(c) <= 0xD3;
    });
}

// On an English desktop, the window's last line is English too, and nothing
// on it Cyrillic.
TEST(Terminal, TheMenuEntryAsksForEnterInTheProgramsLanguage) {
    const std::vector<std::string> command = ExecCommand(RELCALC_DESKTOP_ENTRY);
    ASSERT_FALSE(command.empty());
    const std::string folder = std::filesystem::path(RelcalcPath()).parent_path();
    const char* path = std::getenv("PATH");
    PtyStart start{{"PATH=" + folder + ":" + (path ? path : "/usr/bin:/bin"),
                    "LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=en_US.UTF-8"},
                   false,
                   command};
    PtyRun run(80, 25, ".", start);
    ASSERT_TRUE(run.WaitFor("<ENTER>")) << run.output();
    run.Type("\x03");
    ASSERT_TRUE(run.WaitFor("Press Enter to close this window.")) << run.output();
    EXPECT_TRUE(run.Running());
    run.Type("\r");
    const int status = run.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string& out = run.output();
    EXPECT_FALSE(HasCyrillic(out)) << out;
}

// The keys of the typical run up to the device question, then `device`.
std::string TypedRun(const std::string& device) {
    return HelpAnswers(Answers::Typed) + EntryAnswers(Answers::Typed, "Ivanov I.I.") + device;
}

TEST(Terminal, TheTypicalRunWritesTheSameReportAsAScriptedOne) {
    TempDir dir;
    const std::string scripted = HelpAnswers() + EntryAnswers(Answers::Scripted, "Ivanov I.I.");
    ASSERT_EQ(RunRelcalc({dir.path(), scripted + ReportToFile("s.txt"), "", {}}).status, 0);

    PtyRun run(80, 25, dir.path());
    ASSERT_TRUE(run.WaitFor("<ENTER>"));
    run.Type(TypedRun("2\rt.txt\r"));
    const int status = run.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadFile(dir.path() / "t.txt"), ReadFile(dir.path() / "s.txt"));
    EXPECT_TRUE(SameModes(run.Modes(), run.initial()));
}

// Run-time errors in terminal mode: shown on the screen, the number as status.
struct ScreenErrorCase {
    const char* name;
    const char* deviceAnswer;
    bool closeStdout;  // started as `relcalc >&-`
    int status;
    const char* location;
};

void PrintTo(const ScreenErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenError : public ::testing::TestWithParam<ScreenErrorCase> {};

TEST_P(ScreenError, IsShownOnTheScreenAndIsTheStatus) {
    const ScreenErrorCase& c = GetParam();
    TempDir dir;
    PtyRun run(80, 25, dir.path(), {{}, c.closeStdout});
    ASSERT_TRUE(run.WaitFor("<ENTER>"));
    run.Type(TypedRun(c.deviceAnswer));
    const int status = run.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << status;
    // Cells that stay the same may not be sent again: look for pieces of it.
    char number[8];
    std::snprintf(number, sizeof number, "%03d", c.status);
    for (const std::string& piece :
         {std::string("Runtime"), std::string(number), std::string(c.location) + "."}) {
        EXPECT_NE(run.output().find(piece), std::string::npos) << piece;
    }
    // No report went to the screen.
    EXPECT_EQ(run.output().find("MIN"), std::string::npos);
    EXPECT_TRUE(SameModes(run.Modes(), run.initial()));
}

// A print command that fails: its own message comes on the standard error
// once the terminal is given back, below everything the screen showed.
TEST(Terminal, ThePrintCommandsMessageFollowsTheRestoredTerminal) {
    TempDir dir;
    const FakePrinter lp(dir.path(), {.status = 1});
    PtyRun run(80, 25, dir.path(), {{lp.PathSetting()}});
    ASSERT_TRUE(run.WaitFor("<ENTER>"));
    run.Type(TypedRun("1\r"));
    const int status = run.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 160) << status;
    const std::string& out = run.output();
    const std::string tail = kRestored + "lp: a message\r\n";
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    EXPECT_LT(out.find("WriteReport."), out.size() - tail.size());
    EXPECT_TRUE(SameModes(run.Modes(), run.initial()));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ScreenError,
    ::testing::Values(ScreenErrorCase{"MissingFolder", "2\rmissing/r.txt\r", false, 3,
                                      "AskOutputDevice"},
                      // The terminal never takes the place of the closed standard output.
                      ScreenErrorCase{"ClosedStandardOutput", "3\r", true, 101, "WriteReport"}),
    [](const auto& info) { return info.param.name; });

// The wait for a print command that never ends, cut short by the interrupt
// key or by SIGINT from outside: both end the command with the program.
class PrinterWait : public ::testing::TestWithParam<bool> {};

TEST_P(PrinterWait, EndsWithCaretCAndTheCommandEndedToo) {
    const bool byKey = GetParam();
    TempDir dir;
    const FakePrinter lp(dir.path(), {.hangs = true});
    PtyRun run(80, 25, dir.path(), {{lp.PathSetting()}});
    ASSERT_TRUE(run.WaitFor("<ENTER>"));
    run.Type(TypedRun("1\r"));
    ASSERT_TRUE(run.WaitUntil([&] { return !lp.Args().empty(); }));
    const std::size_t from = run.Seen();
    if (byKey) {
        run.Type("\x03");
    } else {
        run.Signal(SIGINT);
    }
    const int status = run.Wait();
    ASSERT_NE(status, -1) << "relcalc did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 255) << status;
    EXPECT_NE(run.output().find("^C", from), std::string::npos);
    EXPECT_TRUE(SameModes(run.Modes(), run.initial()));
    // A signal is delivered a moment after it was sent.
    EXPECT_TRUE(run.WaitUntil([&] { return lp.Gone(); }));
}

INSTANTIATE_TEST_SUITE_P(Ways, PrinterWait, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "CtrlCKey" : "SigInt"; });

TEST(Terminal, TheInterruptKeyEndsTheWaitForAFifosReader) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
    PtyRun run(80, 25, dir.path());
    ASSERT_TRUE(run.WaitFor("<ENTER>"));
    // Save the help text into a FIFO that nobody reads, then Ctrl-C.
    run.Type("\r\r\rnyfifo\r\x03");
    const int status = run.Wait();
    ASSERT_NE(status, -1) << "relcalc did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 255) << status;
    EXPECT_NE(run.output().find("^C"), std::string::npos);
    EXPECT_TRUE(SameModes(run.Modes(), run.initial()));
    struct stat st {};
    ASSERT_EQ(::stat((dir.path() / "fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(Terminal, KeysThatChangeNothingSendNothing) {
    PtyRun run(80, 25);
    ASSERT_TRUE(run.WaitFor("<ENTER>"));
    // A full line of 126 characters at (1, 23); the echo runs on to row 24.
    const std::size_t typedAt = run.Seen();
    run.Type(std::string(126, 'a'));
    ASSERT_TRUE(run.WaitUntil([&] {
        const std::string& out = run.output();
        return std::count(out.begin() + static_cast<long>(typedAt), out.end(), 'a') >= 126 &&
               out.find("\x1b[24;47H", typedAt) != std::string::npos;
    }));
    // Further characters are not taken: nothing is sent for them. The
    // Backspace after them changes the screen, and its paint is all there is.
    const std::size_t pastedAt = run.Seen();
    run.Type(std::string(1000, 'b') + "\x08");
    ASSERT_TRUE(run.WaitFor("\x1b[?25h", pastedAt));
    run.ReadWhileItComes(200);
    const std::string after = run.output().substr(pastedAt);
    EXPECT_EQ(after.find('b'), std::string::npos);
    EXPECT_LT(after.size(), 100u) << after.size();
    run.Type("\x03");
    ASSERT_NE(run.Wait(), -1);
}

// An English desktop: the message of a terminal too small and then the
// screens in English, and no Cyrillic letter anywhere on the terminal.
TEST(Terminal, AnEnglishDesktopGetsItsMessageAndScreensInEnglish) {
    const PtyStart start{
        {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=en_US.UTF-8", "RELCALC_GROW_WAIT_MS=0"}};
    PtyRun run(60, 20, ".", start);
    ASSERT_TRUE(run.WaitFor("Ctrl-C to quit.")) << run.output();
    std::string joined;
    for (const std::string& line : ShownLines(run.output(), 0)) {
        EXPECT_LE(line.size(), 60u) << line;
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined,
              "relcalc: the terminal is too small: 60 x 20 (columns x rows), at least 80 x 25 is "
              "needed. Make the terminal window larger or press Ctrl-C to quit.");
    const std::size_t from = run.Seen();
    run.Resize(80, 25);
    ASSERT_TRUE(run.WaitFor("<ENTER>", from)) << "the dialogue never started";
    run.Type("\r");
    ASSERT_TRUE(run.WaitFor("MUST BE ENTERED.", from)) << run.output().substr(from);
    EXPECT_NE(run.output().find("RELIABILITY OF ELECTRONIC EQUIPMENT", from), std::string::npos);
    run.Type("\x03");
    const int status = run.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 255) << status;
    const std::string& out = run.output();
    EXPECT_FALSE(HasCyrillic(out)) << out;
}

}  // namespace
}  // namespace relcalc::testing

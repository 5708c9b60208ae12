#include "terminal/terminal_backend.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/cp866.h"
#include "core/texts.h"
#include "screen/deadline.h"
#include "terminal/lifecycle.h"
#include "terminal/too_small_message.h"

namespace relcalc {
namespace {

// How long to wait after an Esc for the rest of a function key's sequence.
constexpr int kEscapeWaitMs = 40;
// How long a terminal that was asked to grow has to do so before it is
// told that it is too small, and the longest wait the environment can set.
constexpr int kGrowWaitMs = 500;
constexpr int kLongestGrowWaitMs = 60000;

int GrowWaitMs() {
    const char* value = std::getenv("RELCALC_GROW_WAIT_MS");
    if (!value) return kGrowWaitMs;
    const char* end = value + std::strlen(value);
    int ms = 0;
    const auto [stop, error] = std::from_chars(value, end, ms);
    if (error != std::errc{} || stop != end || ms < 0 || ms > kLongestGrowWaitMs)
        return kGrowWaitMs;
    return ms;
}

// The size of the terminal, or nullopt when it does not say.
std::optional<winsize> TerminalSize(int fd) {
    winsize size{};
    if (::ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return {};
    return size;
}

bool TooSmall(const std::optional<winsize>& size) {
    return size && (size->ws_col < Screen::kColumns || size->ws_row < Screen::kRows);
}

bool SameDevice(int a, int b) {
    struct stat sa {};
    struct stat sb {};
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && S_ISCHR(sa.st_mode) &&
           sa.st_rdev == sb.st_rdev;
}

// Asks the terminal's window to grow to at least the screen's size, keeping
// a dimension that is already large enough (xterm's window operation "resize
// the text area"; terminals that do not know it ignore it). A desktop menu
// opens a terminal window of the emulator's default size, often 80 x 24.
void AskToGrow(const winsize& size) {
    const int rows = std::max<int>(size.ws_row, Screen::kRows);
    const int columns = std::max<int>(size.ws_col, Screen::kColumns);
    lifecycle::WriteTerminal("\x1b[8;" + std::to_string(rows) + ";" + std::to_string(columns) +
                             "t");
}

// A descriptor above the standard three, so that a closed standard output
// is never taken over by the terminal.
int OpenTerminalOutput(int inFd) {
    int fd = -1;
    if (const char* name = ::ttyname(inFd)) fd = ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return ::fcntl(inFd, F_DUPFD_CLOEXEC, 3);
    if (fd > 2) return fd;
    const int high = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    ::close(fd);
    return high;
}

}  // namespace

std::string UnusableTerminalMessage(std::string_view reason) {
    return std::string(Tr(TextId::kUnusableTerminal)) + InputToCp866(reason) + ".";
}

std::unique_ptr<TerminalBackend> TerminalBackend::Open(std::string& message) {
    const int inFd = STDIN_FILENO;
    // The screen goes to the terminal itself, whatever the standard output is.
    const int outFd = OpenTerminalOutput(inFd);
    // Taken before anything else, so that keys typed while the terminal
    // grows are neither echoed nor turned into signals by the driver.
    std::string reason;
    if (!lifecycle::TakeTerminal(inFd, outFd, reason)) {
        message = UnusableTerminalMessage(reason);
        ::close(outFd);
        return nullptr;
    }
    return std::unique_ptr<TerminalBackend>(new TerminalBackend(inFd, outFd));
}

bool TerminalBackend::FitScreen() {
    auto size = TerminalSize(outFd_);
    if (!TooSmall(size)) return true;
    AskToGrow(*size);
    const Deadline growWait(GrowWaitMs());
    bool shown = false;     // the message is on the terminal
    bool outdated = false;  // and must be drawn again for a new size
    for (;;) {
        size = TerminalSize(outFd_);
        if (!TooSmall(size)) break;
        if (!shown && growWait.RemainingMs() == 0) shown = outdated = true;
        if (outdated) ShowTooSmall(size->ws_col, size->ws_row);
        outdated = false;
        pollfd pfd{inFd_, POLLIN, 0};
        const int ready = lifecycle::PollKeys(&pfd, 1, shown ? -1 : growWait.RemainingMs());
        if (ready < 0 && errno != EINTR) throw InputEnded{};
        if (ready < 0) {
            outdated = lifecycle::TakeRepaintRequest() && shown;
            continue;
        }
        if (ready == 0) continue;
        const auto key = ReadByte();
        if (key && *key == Key::Char(keys::kCtrlC)) {
            lifecycle::WriteTerminal("^C");  // the restore ends the line
            return false;
        }
    }
    // The dialogue starts on a screen of its own: its first paint is whole,
    // and nothing typed while waiting is left over for it.
    lifecycle::TakeRepaintRequest();
    painter_.Invalidate();
    decoder_ = KeyDecoder{};
    return true;
}

void TerminalBackend::ShowTooSmall(int columns, int rows) {
    std::string lines;
    for (const std::string& line : TooSmallMessage(columns, rows))
        lines += (lines.empty() ? "" : "\r\n") + Cp866ToUtf8(line);
    lifecycle::WriteTerminal("\x1b[0m\x1b[2J\x1b[H" + lines, lifecycle::Showing::Message);
}

TerminalBackend::~TerminalBackend() {
    lifecycle::RestoreTerminal();
    ::close(outFd_);
}

void TerminalBackend::Show(const Screen& screen) {
    if (lifecycle::TakeRepaintRequest()) {
        painter_.Invalidate();
        // Shrunk below 80 x 25 while running: a message in place of a broken
        // screen until the terminal is large enough again.
        const auto size = TerminalSize(outFd_);
        tooSmall_ = TooSmall(size);
        if (tooSmall_) ShowTooSmall(size->ws_col, size->ws_row);
    }
    if (tooSmall_) return;
    // A failure: the terminal is gone, nothing left to show.
    lifecycle::WriteTerminal(painter_.Paint(screen), lifecycle::Showing::Screen);
}

std::optional<Key> TerminalBackend::ReadKeyByte() {
    const auto key = ReadByte();
    // After the message, where the user sees it; the restore ends the line.
    if (tooSmall_ && key == Key::Char(keys::kCtrlC)) lifecycle::WriteTerminal("^C");
    return key;
}

std::optional<Key> TerminalBackend::ReadByte() {
    std::uint8_t byte = 0;
    const ssize_t n = ::read(inFd_, &byte, 1);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return std::nullopt;
    if (n <= 0) throw InputEnded{};  // hang-up: no key can come any more
    return decoder_.Feed(byte);
}

Key TerminalBackend::ReadKey(const Screen& screen) {
    Show(screen);
    for (;;) {
        pollfd pfd{inFd_, POLLIN, 0};
        const int ready = lifecycle::PollKeys(&pfd, 1, decoder_.Pending() ? kEscapeWaitMs : -1);
        if (ready < 0) {
            if (errno != EINTR) throw InputEnded{};
            Show(screen);
            continue;
        }
        if (ready == 0) {
            if (auto key = decoder_.Flush()) return *key;
            continue;
        }
        if (auto key = ReadKeyByte()) return *key;
    }
}

WaitResult TerminalBackend::Wait(const Screen& screen, int fd, short events, int timeoutMs) {
    Show(screen);
    const Deadline deadline(timeoutMs);
    for (;;) {
        pollfd pfds[2] = {{inFd_, POLLIN, 0}, {fd, events, 0}};
        const int ready = lifecycle::PollKeys(pfds, fd >= 0 ? 2 : 1, deadline.RemainingMs());
        if (ready < 0 && errno != EINTR) return WaitResult::Ready;  // let the caller find out
        if (ready < 0) {
            Show(screen);
            continue;
        }
        if (ready == 0) return WaitResult::TimedOut;
        if (fd >= 0 && pfds[1].revents != 0) return WaitResult::Ready;
        // Keys typed while the program waits answer nothing; only the
        // interrupt key counts.
        try {
            const auto key = ReadKeyByte();
            if (key && *key == Key::Char(keys::kCtrlC)) return WaitResult::InterruptKey;
        } catch (const InputEnded&) {
            // The terminal is gone: wait on for what was asked for alone.
            return Backend::Wait(screen, fd, events, deadline.RemainingMs());
        }
    }
}

bool TerminalBackend::StandardOutputIsScreen() const {
    return ::isatty(STDOUT_FILENO) && SameDevice(STDOUT_FILENO, outFd_);
}

}  // namespace relcalc

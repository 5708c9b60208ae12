#include "console/terminal_backend.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>

namespace relcalc {
namespace {

// How long to wait after an Esc for the rest of a function key's sequence.
constexpr int kEscapeWaitMs = 40;

volatile std::sig_atomic_t resized = 0;

// The size of the terminal, or nullopt when it does not say.
std::optional<winsize> TerminalSize(int fd) {
    winsize size{};
    if (::ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return {};
    return size;
}

bool TooSmall(const std::optional<winsize>& size) {
    return size && (size->ws_col < Screen::kColumns || size->ws_row < Screen::kRows);
}

std::string TooSmallMessage(const winsize& size) {
    return "relcalc needs a terminal of at least 80 columns and 25 rows; this one has " +
           std::to_string(size.ws_col) + " columns and " + std::to_string(size.ws_row) + " rows.";
}

bool SameDevice(int a, int b) {
    struct stat sa {};
    struct stat sb {};
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && S_ISCHR(sa.st_mode) &&
           sa.st_rdev == sb.st_rdev;
}

}  // namespace

// Default colours, cursor shown, below the 25 rows of the screen on a fresh
// line (a terminal of exactly 25 rows scrolls by one). The cursor is put in
// column 1 first, so a bare line feed does, whatever the output modes.
const char TerminalBackend::kRestoreTail[] = "\x1b[0m\x1b[?25h\x1b[25;1H\n";

void NoteTerminalResized() {
    resized = 1;
}

std::unique_ptr<TerminalBackend> TerminalBackend::Open(std::string& message) {
    const int inFd = STDIN_FILENO;
    // The screen goes to the terminal itself, whatever the standard output is.
    int outFd = -1;
    if (const char* name = ::ttyname(inFd)) outFd = ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (outFd < 0) outFd = ::fcntl(inFd, F_DUPFD_CLOEXEC, 3);
    if (const auto size = TerminalSize(outFd); TooSmall(size)) {
        message = TooSmallMessage(*size);
        ::close(outFd);
        return nullptr;
    }
    termios saved{};
    if (::tcgetattr(inFd, &saved) != 0) {
        message = std::string("relcalc cannot use the terminal: ") + std::strerror(errno) + ".";
        ::close(outFd);
        return nullptr;
    }
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG | IEXTEN);
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | BRKINT | ISTRIP | INPCK);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (::tcsetattr(inFd, TCSAFLUSH, &raw) != 0) {
        message = std::string("relcalc cannot use the terminal: ") + std::strerror(errno) + ".";
        ::close(outFd);
        return nullptr;
    }
    return std::unique_ptr<TerminalBackend>(new TerminalBackend(inFd, outFd, saved, raw));
}

TerminalBackend::TerminalBackend(int inFd, int outFd, const termios& saved, const termios& raw)
    : inFd_(inFd), outFd_(outFd), saved_(saved), raw_(raw) {}

TerminalBackend::~TerminalBackend() {
    Restore();
    ::close(outFd_);
}

void TerminalBackend::Send(const std::string& bytes) {
    // A signal handler writes "^C" and the restore sequence itself; holding
    // the signals back while a paint is sent keeps those from landing inside
    // an escape sequence.
    sigset_t block;
    sigset_t previous;
    sigemptyset(&block);
    for (const int signo : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&block, signo);
    ::sigprocmask(SIG_BLOCK, &block, &previous);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(outFd_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;  // the terminal is gone; nothing left to show it on
        }
    }
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
}

void TerminalBackend::Show(const Screen& screen) {
    if (resized) {
        resized = 0;
        painter_.Invalidate();
        // Shrunk below 80 x 25 while running: a message in place of a broken
        // screen until the terminal is large enough again.
        const auto size = TerminalSize(outFd_);
        tooSmall_ = TooSmall(size);
        if (tooSmall_) Send("\x1b[0m\x1b[2J\x1b[H" + TooSmallMessage(*size));
    }
    if (!tooSmall_) Send(painter_.Paint(screen));
}

Key TerminalBackend::ReadKey(const Screen& screen) {
    Show(screen);
    for (;;) {
        pollfd pfd{inFd_, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, decoder_.Pending() ? kEscapeWaitMs : -1);
        if (ready < 0) {
            if (errno != EINTR) throw InputEnded{};
            if (resized) Show(screen);
            continue;
        }
        if (ready == 0) {
            if (auto key = decoder_.Flush()) return *key;
            continue;
        }
        std::uint8_t byte = 0;
        const ssize_t n = ::read(inFd_, &byte, 1);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) throw InputEnded{};  // hang-up: no key can come any more
        if (auto key = decoder_.Feed(byte)) return *key;
    }
}

bool TerminalBackend::StandardOutputIsScreen() const {
    return ::isatty(STDOUT_FILENO) && SameDevice(STDOUT_FILENO, outFd_);
}

void TerminalBackend::Restore() {
    if (restored_) return;
    restored_ = true;
    Send(kRestoreTail);
    ::tcsetattr(inFd_, TCSAFLUSH, &saved_);
}

}  // namespace relcalc

#include "terminal/lifecycle.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <iterator>

#include "screen/write_all.h"

namespace relcalc::lifecycle {
namespace {

// The signals whose handlers take part in the terminal's hand-over; their
// dispositions found before it was taken are put back when it is given back.
constexpr int kTerminalSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGWINCH, SIGCONT, SIGTSTP};
constexpr std::size_t kTerminalSignalCount = std::size(kTerminalSignals);

// Signals sent by the system or by a user to end the program at once: the
// terminal is given back and the child ended, then the signal does what it
// would have done without us (a core dump included).
constexpr int kFatalSignals[] = {SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

// How long the restore waits for a terminal that takes none of its bytes: a
// slow one still gets its colours and cursor back, and one that has stopped
// reading cannot hold the program's end.
constexpr int kRestoreWaitMs = 500;

// The terminals' "cancel": ends an escape sequence that a cut-off write
// left unfinished, so that the restore's own sequences are read as such.
constexpr char kCancel[] = "\x18";

// Filled in before any handler that reads it is installed.
struct TerminalState {
    int inFd = -1;
    int outFd = -1;
    termios saved{};
    termios raw{};
    int outFlags = -1;  // the output's file status flags, found at start
    struct sigaction previous[kTerminalSignalCount] = {};
    sigset_t mask{};  // the signal mask found when the terminal was taken
};
TerminalState terminal;

volatile std::sig_atomic_t terminalHeld = 0;  // raw modes in place, restore pending
volatile std::sig_atomic_t repaint = 0;
volatile std::sig_atomic_t screenPainted = 0;  // the cursor may be anywhere on the 25 rows
volatile std::sig_atomic_t child = 0;
// A write to the terminal waits for it to take more: a handler that runs now
// may find an escape sequence cut off.
volatile std::sig_atomic_t writeCut = 0;

void WriteText(int fd, const char* text) {
    WriteAll(fd, std::string_view(text, std::strlen(text)));
}

long long NowMs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The bytes that a restore sends, gathered for one write.
class RestoreBytes {
  public:
    void Add(const char* text) {
        const std::size_t n = std::min(std::strlen(text), sizeof bytes_ - size_);
        std::memcpy(bytes_ + size_, text, n);
        size_ += n;
    }
    // As far as the terminal takes them: its output does not block, and a
    // terminal that takes nothing for kRestoreWaitMs gets no more.
    // Async-signal-safe.
    void Send(int fd) const {
        std::string_view rest(bytes_, size_);
        long long until = NowMs() + kRestoreWaitMs;
        while (!rest.empty()) {
            const ssize_t n = ::write(fd, rest.data(), rest.size());
            if (n > 0) {
                rest.remove_prefix(static_cast<std::size_t>(n));
                until = NowMs() + kRestoreWaitMs;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            const long long left = until - NowMs();
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || left <= 0) return;
            pollfd pfd{fd, POLLOUT, 0};
            ::poll(&pfd, 1, static_cast<int>(left));
        }
    }

  private:
    char bytes_[64] = {};
    std::size_t size_ = 0;
};

// The terminal's output does not block while the terminal is held; its
// flags as found are put back when it is given back.
void SetOutputNonBlocking(bool on) {
    if (terminal.outFlags < 0) return;  // flags unknown: left as they are
    ::fcntl(terminal.outFd, F_SETFL, on ? terminal.outFlags | O_NONBLOCK : terminal.outFlags);
}

// Waits until the terminal takes more bytes, letting the terminating
// signals through meanwhile (those that were not held back when the
// terminal was taken); resizes and continuations stay for PollKeys.
class TerminalWait : public WriteWait {
  public:
    bool UntilWritable(int fd) override {
        sigset_t waiting;
        ::sigprocmask(SIG_SETMASK, nullptr, &waiting);
        for (const int signo : {SIGINT, SIGTERM, SIGHUP}) {
            if (!sigismember(&terminal.mask, signo)) sigdelset(&waiting, signo);
        }
        pollfd pfd{fd, POLLOUT, 0};
        writeCut = 1;
        const int ready = ::ppoll(&pfd, 1, nullptr, &waiting);
        writeCut = 0;
        return ready > 0 || errno == EINTR;
    }
};

sigset_t TerminatingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signo : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&set, signo);
    return set;
}

// The signals that ask for a repaint. While the terminal is held they are
// delivered only inside PollKeys, so that one that comes between a look at
// the repaint request and the wait still ends the wait.
sigset_t RepaintSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGWINCH);
    sigaddset(&set, SIGCONT);
    return set;
}

void Install(int signo, void (*handler)(int), struct sigaction* previous = nullptr) {
    struct sigaction action {};
    action.sa_handler = handler;
    // The other terminating signals wait while one is handled, so that the
    // terminal is restored once.
    action.sa_mask = TerminatingSignals();
    action.sa_flags = 0;  // no SA_RESTART: a resize must wake the key read
    ::sigaction(signo, &action, previous);
}

// A signal sent to end the program that its starter chose to ignore (as
// nohup does with SIGHUP, or a shell with SIGINT and SIGQUIT for a job in
// the background) stays ignored.
bool IgnoredAtStart(int signo) {
    if (signo != SIGINT && signo != SIGTERM && signo != SIGHUP && signo != SIGQUIT) return false;
    struct sigaction current {};
    ::sigaction(signo, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

void InstallUnlessIgnored(int signo, void (*handler)(int)) {
    if (!IgnoredAtStart(signo)) Install(signo, handler);
}

// Ends the program by the signal's own default action.
void RaiseDefault(int signo) {
    ::signal(signo, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signo);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signo);
}

void EndChild() {
    if (child > 0) ::kill(-static_cast<pid_t>(child), SIGKILL);
}

// The terminal as found, while it is not ours (before the end, or stopped),
// after `first` (what a handler has to say). The modes are set at once,
// not once the output has gone, which a terminal that does not read would
// never let happen; what was typed meanwhile is dropped all the same.
void GiveBack(const char* first = "") {
    RestoreBytes bytes;
    if (writeCut) bytes.Add(kCancel);
    bytes.Add(first);
    bytes.Add(screenPainted ? kRestoreTail : kRestoreTailUnpainted);
    bytes.Send(terminal.outFd);
    SetOutputNonBlocking(false);
    ::tcsetattr(terminal.inFd, TCSANOW, &terminal.saved);
    ::tcflush(terminal.inFd, TCIFLUSH);
}

// The terminal as found, for good: its modes, and the dispositions found
// when it was taken. Runs with the terminating signals held back.
void HandBack(const char* first = "") {
    if (!terminalHeld) return;
    terminalHeld = 0;
    GiveBack(first);
    for (std::size_t i = 0; i < kTerminalSignalCount; ++i)
        ::sigaction(kTerminalSignals[i], &terminal.previous[i], nullptr);
}

extern "C" void OnTerminatingSignal(int signo) {
    EndChild();
    if (terminalHeld) {
        // After a message, the restore itself ends the line.
        const char* caretC = screenPainted ? "^C\r\n" : "^C";
        HandBack(signo == SIGINT ? caretC : "");
    } else if (signo == SIGINT) {
        WriteText(STDERR_FILENO, "^C\n");
    }
    if (signo == SIGINT) ::_exit(255);
    // Any other signal ends the program as it would have without us.
    RaiseDefault(signo);
}

// A crash or an abort: nothing of the program's state is trusted beyond
// what the handlers were given beforehand.
extern "C" void OnFatalSignal(int signo) {
    EndChild();
    HandBack();
    RaiseDefault(signo);
}

extern "C" void OnResize(int) {
    repaint = 1;
}

// Back from a stop: the shell may have put its own modes in place meanwhile.
extern "C" void OnContinue(int) {
    if (terminalHeld) {
        ::tcsetattr(terminal.inFd, TCSAFLUSH, &terminal.raw);
        SetOutputNonBlocking(true);
    }
    repaint = 1;
}

// A stop request from outside (the keyboard sends none in raw mode): the
// terminal is left as found while stopped, and taken back afterwards.
extern "C" void OnSuspend(int) {
    const int savedErrno = errno;
    if (terminalHeld) GiveBack();
    ::signal(SIGTSTP, SIG_DFL);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    ::raise(SIGTSTP);  // stops here, unless the process group is orphaned
    Install(SIGTSTP, OnSuspend);
    OnContinue(SIGCONT);
    errno = savedErrno;
}

}  // namespace

// Default colours, cursor shown, below the 25 rows of the screen on a fresh
// line (a terminal of exactly 25 rows scrolls by one). The cursor is put in
// column 1 first, so a bare line feed does, whatever the output modes.
const char kRestoreTail[] = "\x1b[0m\x1b[?25h\x1b[25;1H\n";
// Before it: what stands on the terminal (a message of a few lines at the
// top) stays where it is, and the cursor goes to the next line.
const char kRestoreTailUnpainted[] = "\x1b[0m\x1b[?25h\r\n";

void KeepStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int placeholder = ::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        if (placeholder >= 0 && placeholder != fd) {
            ::dup2(placeholder, fd);
            ::close(placeholder);
        }
    }
}

void InstallProcessHandlers() {
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
    for (const int signo : {SIGINT, SIGTERM, SIGHUP})
        InstallUnlessIgnored(signo, OnTerminatingSignal);
    for (const int signo : kFatalSignals)
        InstallUnlessIgnored(signo, OnFatalSignal);
}

bool TakeTerminal(int inFd, int outFd, std::string& reason) {
    termios saved{};
    if (::tcgetattr(inFd, &saved) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG | IEXTEN);
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | BRKINT | ISTRIP | INPCK);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    terminal.inFd = inFd;
    terminal.outFd = outFd;
    terminal.saved = saved;
    terminal.raw = raw;
    // The handlers are in place before the modes change, so that no signal
    // can leave the terminal raw.
    bool ok = false;
    ::sigprocmask(SIG_SETMASK, nullptr, &terminal.mask);
    {
        const HoldTerminatingSignals hold;
        for (std::size_t i = 0; i < kTerminalSignalCount; ++i)
            ::sigaction(kTerminalSignals[i], nullptr, &terminal.previous[i]);
        for (const int signo : {SIGINT, SIGTERM, SIGHUP})
            InstallUnlessIgnored(signo, OnTerminatingSignal);
        Install(SIGWINCH, OnResize);
        Install(SIGCONT, OnContinue);
        Install(SIGTSTP, OnSuspend);
        ok = ::tcsetattr(inFd, TCSAFLUSH, &raw) == 0;
        if (ok) {
            terminal.outFlags = ::fcntl(outFd, F_GETFL);
            SetOutputNonBlocking(true);
            terminalHeld = 1;
        } else {
            reason = std::strerror(errno);
        }
    }
    if (ok) {
        const sigset_t repaintSignals = RepaintSignals();
        ::sigprocmask(SIG_BLOCK, &repaintSignals, nullptr);
    }
    return ok;
}

int PollKeys(pollfd* fds, nfds_t count, int timeoutMs) {
    sigset_t waiting;
    ::sigprocmask(SIG_SETMASK, nullptr, &waiting);
    sigdelset(&waiting, SIGWINCH);
    sigdelset(&waiting, SIGCONT);
    timespec timeout{};
    if (timeoutMs >= 0) timeout = {timeoutMs / 1000, (timeoutMs % 1000) * 1000000L};
    return ::ppoll(fds, count, timeoutMs >= 0 ? &timeout : nullptr, &waiting);
}

void RestoreTerminal() {
    const int savedErrno = errno;
    bool handedBack = false;
    {
        const HoldTerminatingSignals hold;
        handedBack = terminalHeld;
        HandBack();
    }
    // The signals held back for the repaint are let through again, as
    // they were before.
    if (handedBack) ::sigprocmask(SIG_SETMASK, &terminal.mask, nullptr);
    errno = savedErrno;
}

int WriteTerminal(std::string_view bytes, Showing showing) {
    const HoldTerminatingSignals hold;
    // Marked first: a signal let through while the bytes wait finds the
    // terminal already changed.
    if (showing != Showing::Unchanged) screenPainted = showing == Showing::Screen;
    TerminalWait wait;
    return bytes.empty() ? 0 : WriteAll(terminal.outFd, bytes, &wait);
}

bool TakeRepaintRequest() {
    if (!repaint) return false;
    repaint = 0;
    return true;
}

void SetChild(pid_t pid) {
    child = static_cast<std::sig_atomic_t>(pid);
}

HoldTerminatingSignals::HoldTerminatingSignals() {
    const sigset_t block = TerminatingSignals();
    ::sigprocmask(SIG_BLOCK, &block, &previous_);
}

HoldTerminatingSignals::~HoldTerminatingSignals() {
    ::sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace relcalc::lifecycle

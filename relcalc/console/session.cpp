#include "console/session.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <string>

#include "console/scripted_backend.h"
#include "console/terminal_backend.h"

namespace relcalc {
namespace {

// What the signal handlers need to leave the terminal usable. A handler can
// only call async-signal-safe functions, so this is filled in beforehand.
struct SignalState {
    int ttyOutFd = -1;  // -1 in scripted mode
    int ttyInFd = -1;
    termios saved{};
    termios raw{};
};
SignalState signalState;

void WriteRaw(int fd, const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

void Install(int signo, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Block the other terminating signals while one is handled, so that the
    // terminal is restored once.
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGHUP);
    action.sa_flags = 0;  // no SA_RESTART: a resize must wake the key read
    ::sigaction(signo, &action, nullptr);
}

extern "C" void OnTerminatingSignal(int signo) {
    const SignalState& s = signalState;
    if (s.ttyOutFd >= 0) {
        if (signo == SIGINT) WriteRaw(s.ttyOutFd, "^C\r\n");
        WriteRaw(s.ttyOutFd, TerminalBackend::kRestoreTail);
        ::tcsetattr(s.ttyInFd, TCSAFLUSH, &s.saved);
    } else if (signo == SIGINT) {
        WriteRaw(STDERR_FILENO, "^C\n");
    }
    if (signo == SIGINT) ::_exit(255);
    // Any other signal ends the program as it would have without us.
    std::signal(signo, SIG_DFL);
    ::raise(signo);
}

extern "C" void OnResize(int) {
    NoteTerminalResized();
}

// Back from a stop: the shell may have put its own modes in place meanwhile.
extern "C" void OnContinue(int) {
    ::tcsetattr(signalState.ttyInFd, TCSAFLUSH, &signalState.raw);
    NoteTerminalResized();
}

// A stop request from outside (the keyboard sends none in raw mode): the
// terminal is left as found while stopped, and taken back afterwards.
extern "C" void OnSuspend(int) {
    const int savedErrno = errno;
    WriteRaw(signalState.ttyOutFd, TerminalBackend::kRestoreTail);
    ::tcsetattr(signalState.ttyInFd, TCSAFLUSH, &signalState.saved);
    std::signal(SIGTSTP, SIG_DFL);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    ::raise(SIGTSTP);  // stops here, unless the process group is orphaned
    Install(SIGTSTP, OnSuspend);
    OnContinue(SIGCONT);
    errno = savedErrno;
}

int RunGuarded(Backend& backend, const std::function<int(Console&)>& body) {
    Console console(backend);
    try {
        const int status = body(console);
        console.Show();
        return status;
    } catch (const Interrupted&) {
        return 255;
    } catch (const InputEnded&) {
        console.Show();
        WriteRaw(STDERR_FILENO,
                 "relcalc: the input ended while an answer was still expected; stopped.\n");
        return kInputEndedStatus;
    }
}

}  // namespace

int RunConsole(const std::function<int(Console&)>& body) {
    // A closed standard output must come back as a failed write, which the
    // program reports, instead of killing it silently.
    std::signal(SIGPIPE, SIG_IGN);

    if (!::isatty(STDIN_FILENO)) {
        Install(SIGINT, OnTerminatingSignal);
        ScriptedBackend backend(STDIN_FILENO);
        return RunGuarded(backend, body);
    }

    std::string message;
    auto terminal = TerminalBackend::Open(message);
    if (!terminal) {
        WriteRaw(STDERR_FILENO, (message + "\n").c_str());
        return kTerminalTooSmallStatus;
    }
    signalState.saved = terminal->SavedModes();
    signalState.raw = terminal->RawModes();
    signalState.ttyInFd = STDIN_FILENO;
    signalState.ttyOutFd = terminal->OutputFd();
    for (const int signo : {SIGINT, SIGTERM, SIGHUP})
        Install(signo, OnTerminatingSignal);
    Install(SIGWINCH, OnResize);
    Install(SIGCONT, OnContinue);
    Install(SIGTSTP, OnSuspend);

    int status = 0;
    try {
        status = RunGuarded(*terminal, body);
    } catch (...) {
        terminal->Restore();
        throw;
    }
    terminal->Restore();
    return status;
}

}  // namespace relcalc

#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/types.h>

#include <string>
#include <string_view>

namespace relcalc::lifecycle {

// The one owner of what relcalc changes about its process and its terminal:
// the standard descriptors, the signal dispositions, the terminal's modes
// and the one restore path that every way out takes, signal handlers
// included. Everything a handler needs is set up here beforehand, and a
// handler calls only async-signal-safe functions.

// Descriptors 0, 1 and 2 that are closed at start get a placeholder on
// /dev/null opened the wrong way round (write-only for input, read-only for
// output), so that every use still fails as on a closed descriptor, and no
// file or terminal the program opens later is taken for them.
void KeepStandardDescriptors();

// Dispositions for both modes: a closed pipe or a file-size limit makes a
// write fail with an error the program reports, instead of killing it.
// SIGINT writes "^C" and a line end on the standard error and ends with 255
// (in terminal mode TakeTerminal replaces it); SIGTERM and SIGHUP, and the
// signals of a crash or an abort (SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE,
// SIGILL), end the child and the terminal's hold first, then do what they
// would have done. SIGINT, SIGTERM, SIGHUP and SIGQUIT ignored at start stay
// ignored.
void InstallProcessHandlers();

// Puts the terminal of inFd into raw mode (no echo, no line editing, no
// signals from the keyboard) and installs the handlers that give it back:
// SIGINT ("^C" at the cursor, status 255), SIGTERM and SIGHUP (restored,
// then ended by the signal as usual), SIGTSTP and SIGCONT (given back while
// stopped, taken again and repainted afterwards), SIGWINCH (repaint).
// outFd is the terminal's output, which does not block while it is held.
// On failure returns false with the reason.
bool TakeTerminal(int inFd, int outFd, std::string& reason);

// Leaves the terminal as it was found: default colours, cursor shown, on a
// fresh line below the 25 rows (or, when it shows a message, on the line
// after it), the modes and the output's flags found at start, and the
// signal dispositions and mask found when it was taken. The bytes go as far
// as the terminal takes them: one that takes nothing for half a second is
// not waited for any longer. Runs once, from whichever way out comes first;
// does nothing when no terminal was taken.
void RestoreTerminal();

// What the terminal shows, so that the restore leaves it readable: the
// painted 80 x 25 screen (the cursor anywhere on its rows: the prompt goes
// below them), or a message at its top (the prompt goes on the next line).
enum class Showing { Unchanged, Message, Screen };

// Writes bytes to the terminal taken, which then shows `showing`. The
// terminating signals are held back meanwhile, so that what their handlers
// write never lands inside these bytes, except while the terminal takes
// none: that wait lets them through, so that a terminal that has stopped
// reading cannot keep the program from ending. Returns 0 or the errno of
// the failure.
int WriteTerminal(std::string_view bytes, Showing showing = Showing::Unchanged);

// True once after each resize or continuation: the terminal must be painted
// again in full.
bool TakeRepaintRequest();

// poll(2) for the terminal backend's waits: the only place where a resize or
// a continuation is delivered while the terminal is held, so that such a
// signal always ends the wait with EINTR and the screen is painted again.
// A negative timeout waits without a limit.
int PollKeys(pollfd* fds, nfds_t count, int timeoutMs);

// A child process (the print command), leader of its own process group,
// whose group a signal ending the program ends too; 0 when there is none.
void SetChild(pid_t pid);

// Holds SIGINT, SIGTERM and SIGHUP back while it lives, so that what the
// handlers write to the terminal never lands inside bytes sent meanwhile.
class HoldTerminatingSignals {
  public:
    HoldTerminatingSignals();
    ~HoldTerminatingSignals();
    HoldTerminatingSignals(const HoldTerminatingSignals&) = delete;
    HoldTerminatingSignals& operator=(const HoldTerminatingSignals&) = delete;

  private:
    sigset_t previous_;
};

// The bytes the restore sends to the terminal, after and before the screen
// was painted.
extern const char kRestoreTail[];
extern const char kRestoreTailUnpainted[];

}  // namespace relcalc::lifecycle

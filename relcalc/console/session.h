#pragma once

#include <functional>
#include <string>

#include "console/backend.h"
#include "console/console.h"

namespace relcalc {

// Runs the program's body on the console that fits the standard input: the
// terminal backend when it is a terminal, the scripted backend otherwise. A
// terminal smaller than the screen is waited for until it is large enough.
// Guards every way out: the terminal's modes and colours are restored after a
// normal end, an exception, the interrupt key, SIGINT, SIGTERM and SIGHUP.
// Returns the exit status: the body's own, 255 after the interrupt key, and
// kInputEndedStatus after the input ended (with a message on standard error).
int RunConsole(const std::function<int(Console&)>& body);

// The same run on a backend of the caller's, in this process, with no
// signal handling: the body's status, kInterruptedStatus or
// kInputEndedStatus. The console's closing note goes to `closingNote` when
// it is given.
int RunOnBackend(Backend& backend, const std::function<int(Console&)>& body,
                 std::string* closingNote = nullptr);

// Exit status after the interrupt key or SIGINT.
inline constexpr int kInterruptedStatus = 255;
// Exit status when the input ends while an answer is still needed.
inline constexpr int kInputEndedStatus = 100;
// Exit status when the terminal's modes cannot be set.
inline constexpr int kTerminalUnusableStatus = 1;

}  // namespace relcalc

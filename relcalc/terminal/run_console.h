#pragma once

#include <functional>

#include "screen/console.h"

namespace relcalc {

// Runs the program's body on the console that fits the standard input: the
// terminal backend when it is a terminal, the scripted backend otherwise. A
// terminal smaller than the screen is waited for until it is large enough.
// Guards every way out: the terminal's modes and colours are restored after a
// normal end, an exception, the interrupt key, SIGINT, SIGTERM and SIGHUP.
// Returns the exit status: the body's own, kInterruptedStatus after the
// interrupt key, kInputEndedStatus after the input ended (with a message on
// standard error), kTerminalUnusableStatus when the terminal's modes cannot
// be set (screen/session.h).
int RunConsole(const std::function<int(Console&)>& body);

}  // namespace relcalc

#pragma once

#include <functional>
#include <string>

#include "screen/backend.h"
#include "screen/console.h"

namespace relcalc {

// Runs the program's body on a console over the given backend, in this
// process, with no signal handling: the body's status, kInterruptedStatus
// after the interrupt key, or kInputEndedStatus after the input ended (with
// a message on standard error). The console's closing note goes to
// `closingNote` when it is given.
int RunOnBackend(Backend& backend, const std::function<int(Console&)>& body,
                 std::string* closingNote = nullptr);

// Says on standard error that the input ended while an answer was still
// expected, and returns kInputEndedStatus.
int ReportInputEnded();

// Exit status after the interrupt key or SIGINT.
inline constexpr int kInterruptedStatus = 255;
// Exit status when the input ends while an answer is still needed.
inline constexpr int kInputEndedStatus = 100;
// Exit status when the terminal's modes cannot be set.
inline constexpr int kTerminalUnusableStatus = 1;

}  // namespace relcalc

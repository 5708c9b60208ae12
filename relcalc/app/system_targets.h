#pragma once

// The targets of the desktop program: files, the standard output (or the
// screen standing in for it) and the printer.

#include <chrono>
#include <string>
#include <string_view>

#include "dialogue/output_sink.h"

namespace relcalc {

class Console;

// How long the print command may take to end after the whole report was
// handed to it; then it is ended and the print fails (run-time error 160).
inline constexpr std::chrono::milliseconds kPrinterTimeLimit = std::chrono::seconds(30);

// Creates or replaces the file named `fileName` (CP866, as typed, not
// empty). A FIFO is written as a FIFO: the open waits for its reader.
// `location` names the routine in a run-time error (e.g. "SaveHelpText").
OpenedSink OpenNamedOutput(Console& console, std::string_view fileName,
                           const std::string& location);

// The standard output: the screen when the standard output is the terminal
// that shows it, otherwise the standard output's own bytes.
OpenedSink OpenStandardOutput(Console& console, const std::string& location);

// The system's default print queue: the report bytes go unchanged to the
// `lp` command, started directly (no shell); its own messages are discarded.
// `timeLimit` is kPrinterTimeLimit but for tests.
OpenedSink OpenPrinter(Console& console, const std::string& location,
                       std::chrono::milliseconds timeLimit = kPrinterTimeLimit);

// The file system, the standard output and `lp`.
const OutputTargets& SystemTargets();

}  // namespace relcalc

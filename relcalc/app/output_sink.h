#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/runtime_error.h"

namespace relcalc {

class Console;

// Where the help text or the report goes: a file, the standard output (or the
// screen standing in for it), or the printer. Every line ends in CR LF; a
// failure comes back as a value, and what was written before it stays written.
class OutputSink {
  public:
    virtual ~OutputSink() = default;
    // Writes the CP866 line and CR LF.
    virtual std::optional<RuntimeError> WriteLine(std::string_view cp866) = 0;
    // Ends the output; for the printer, this is when the job is handed over.
    virtual std::optional<RuntimeError> Close() = 0;
};

struct OpenedSink {
    std::unique_ptr<OutputSink> sink;     // set on success
    std::optional<RuntimeError> failure;  // set on failure
};

// Creates or replaces the file named `fileName` (CP866, as typed). An empty
// name stands for the standard output: the screen when the standard output is
// the terminal that shows it, otherwise the standard output's own bytes.
// `location` names the routine in a run-time error (e.g. "SaveHelpText").
OpenedSink OpenNamedOutput(Console& console, std::string_view fileName,
                           const std::string& location);

// The standard output, by the same rule as an empty name.
OpenedSink OpenStandardOutput(Console& console, const std::string& location);

// The system's default print queue: the report bytes go unchanged to the
// `lp` command, started directly (no shell); its own messages are discarded.
OpenedSink OpenPrinter(const std::string& location);

}  // namespace relcalc

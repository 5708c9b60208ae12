#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/runtime_error.h"

namespace relcalc {

class Console;

// Where the help text or the report goes: a file, the standard output (or the
// screen standing in for it), or the printer. Every line ends in CR LF; a
// failure comes back as a value, and what was written before it stays written.
// Every wait on the way (a FIFO without a reader, a slow reader, the print
// command) can be ended with the interrupt key.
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

// The three kinds of target, as the dialogue and the report open them. The
// desktop program uses the system's (files, the standard output, `lp`), the
// page the browser's; a test or a fuzz target puts its own in.
struct OutputTargets {
    using Named = std::function<OpenedSink(Console&, std::string_view, const std::string&)>;
    using Other = std::function<OpenedSink(Console&, const std::string&)>;
    Named named;  // never called with an empty name
    Other standard;
    Other printer;

    // A file of the given name; an empty name stands for the standard output.
    OpenedSink Open(Console& console, std::string_view fileName,
                    const std::string& location) const {
        return fileName.empty() ? standard(console, location) : named(console, fileName, location);
    }
};

}  // namespace relcalc

#include "terminal/run_console.h"

#include <unistd.h>

#include <memory>
#include <string>

#include "screen/session.h"
#include "screen/standard_error.h"
#include "screen/write_all.h"
#include "terminal/lifecycle.h"
#include "terminal/scripted_backend.h"
#include "terminal/terminal_backend.h"

namespace relcalc {
namespace {

// The closing note, once the terminal is given back.
int Close(int status, const std::string& closingNote) {
    WriteAll(STDERR_FILENO, closingNote);
    return status;
}

}  // namespace

int RunConsole(const std::function<int(Console&)>& body) {
    lifecycle::KeepStandardDescriptors();
    lifecycle::InstallProcessHandlers();

    std::string closingNote;
    if (!::isatty(STDIN_FILENO)) {
        ScriptedBackend backend(STDIN_FILENO);
        return Close(RunOnBackend(backend, body, &closingNote), closingNote);
    }

    std::string message;
    auto terminal = TerminalBackend::Open(message);
    if (!terminal) {
        WriteStandardError(message);
        return kTerminalUnusableStatus;
    }
    // The terminal backend's end restores the terminal, also when the body
    // throws something unexpected.
    try {
        if (!terminal->FitScreen()) return kInterruptedStatus;
    } catch (const InputEnded&) {
        return ReportInputEnded();
    }
    const int status = RunOnBackend(*terminal, body, &closingNote);
    terminal.reset();
    return Close(status, closingNote);
}

}  // namespace relcalc

#include "console/session.h"

#include <unistd.h>

#include <memory>
#include <string>

#include "console/lifecycle.h"
#include "console/scripted_backend.h"
#include "console/standard_error.h"
#include "console/terminal_backend.h"

namespace relcalc {
namespace {

int InputEndedStatus() {
    WriteStandardError("relcalc: the input ended while an answer was still expected; stopped.");
    return kInputEndedStatus;
}

}  // namespace

int RunOnBackend(Backend& backend, const std::function<int(Console&)>& body) {
    Console console(backend);
    try {
        const int status = body(console);
        console.Show();
        return status;
    } catch (const Interrupted&) {
        return kInterruptedStatus;
    } catch (const InputEnded&) {
        console.Show();
        return InputEndedStatus();
    }
}

int RunConsole(const std::function<int(Console&)>& body) {
    lifecycle::KeepStandardDescriptors();
    lifecycle::InstallProcessHandlers();

    if (!::isatty(STDIN_FILENO)) {
        ScriptedBackend backend(STDIN_FILENO);
        return RunOnBackend(backend, body);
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
        return InputEndedStatus();
    }
    return RunOnBackend(*terminal, body);
}

}  // namespace relcalc

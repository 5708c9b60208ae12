/*
 * Chooses a backend by whether standard input is a terminal, runs the body on a console over it
 * and turns the way it ended into an exit status. Both choices pass through RunOnBackend to
 * RunBody, and the closing note travels back beside the status to be written last.
 */
#include "console/session.h"

#include <unistd.h>

#include <memory>
#include <string>

#include "console/lifecycle.h"
#include "console/scripted_backend.h"
#include "console/standard_error.h"
#include "console/terminal_backend.h"
#include "console/write_all.h"

namespace relcalc {
namespace {

int InputEndedStatus() {
    WriteStandardError("relcalc: the input ended while an answer was still expected; stopped.");
    return kInputEndedStatus;
}

int RunBody(Console& console, const std::function<int(Console&)>& body) {
    try {
        const int status = body(console);
        console.Show();
        return status;
    } catch (const Interrupted&) {
        // No Show here: an interrupted run leaves its last changes unpainted. Exceptions of other
        // types pass on to the caller.
        return kInterruptedStatus;
    } catch (const InputEnded&) {
        console.Show();
        return InputEndedStatus();
    }
}

// The closing note, once the terminal is given back.
int Close(int status, const std::string& closingNote) {
    WriteAll(STDERR_FILENO, closingNote);
    return status;
}

}  // namespace

int RunOnBackend(Backend& backend, const std::function<int(Console&)>& body,
                 std::string* closingNote) {
    Console console(backend);
    const int status = RunBody(console, body);
    // Copied out because the console ends with this function.
    if (closingNote) *closingNote = console.closingNote();
    return status;
}

int RunConsole(const std::function<int(Console&)>& body) {
    lifecycle::KeepStandardDescriptors();
    lifecycle::InstallProcessHandlers();

    std::string closingNote;
    if (!::isatty(STDIN_FILENO)) {
        ScriptedBackend backend(STDIN_FILENO);
        // Close takes the note by reference, so it reads what RunOnBackend stored, whichever
        // argument is evaluated first.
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
        return InputEndedStatus();
    }
    const int status = RunOnBackend(*terminal, body, &closingNote);
    // Has to precede Close, or the note would be written while the terminal is still held.
    terminal.reset();
    return Close(status, closingNote);
}

}  // namespace relcalc

/*
 * Runs the program's body on a console and turns the two ways a read can give up into exit
 * statuses.
 */
#include "screen/session.h"

#include "screen/standard_error.h"

namespace relcalc {
namespace {

int RunBody(Console& console, const std::function<int(Console&)>& body) {
    try {
        const int status = body(console);
        console.Show();
        return status;
    } catch (const Interrupted&) {
        // Interrupt has already made "^C" visible before throwing.
        return kInterruptedStatus;
    } catch (const InputEnded&) {
        console.Show();
        return ReportInputEnded();
    }
}

}  // namespace

int ReportInputEnded() {
    WriteStandardError("relcalc: the input ended while an answer was still expected; stopped.");
    return kInputEndedStatus;
}

int RunOnBackend(Backend& backend, const std::function<int(Console&)>& body,
                 std::string* closingNote) {
    Console console(backend);
    const int status = RunBody(console, body);
    // Reached after either exception too, so a note set before it is still handed over.
    if (closingNote) *closingNote = console.closingNote();
    return status;
}

}  // namespace relcalc

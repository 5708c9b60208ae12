/*
 * Turns errno values into the program's own error numbers, and a finished error into the message,
 * closing note and exit status that end the run.
 */
#include "dialogue/runtime_error.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include "screen/console.h"

namespace relcalc {

std::string RuntimeErrorText(const RuntimeError& error) {
    char number[8];
    // The remainder keeps at most three digits, which with a sign and the terminator fit the
    // buffer; 5 gives "005".
    std::snprintf(number, sizeof number, "%03d", error.number % 1000);
    return std::string("Runtime error ") + number + " at " + error.location + ".";
}

int ReportRuntimeError(Console& console, const RuntimeError& error) {
    console.ShowFailure(RuntimeErrorText(error));
    if (!error.detail.empty()) {
        std::string note = error.detail;
        // back() needs a non-empty string, which the test above ensures.
        if (note.back() != '\n') note += '\n';
        console.SetClosingNote(std::move(note));
    }
    return error.number;
}

int OpenErrorNumber(int errnoValue) {
    switch (errnoValue) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return errors::kPathNotFound;
        case EMFILE:
        case ENFILE:
            return errors::kTooManyOpenFiles;
        case ENOSPC:
        case EDQUOT:
            return errors::kDiskWriteError;
        default:  // EACCES, EPERM, EROFS, EISDIR, ETXTBSY and the like
            return errors::kAccessDenied;
    }
}

// The errno value makes no difference here: a full disk and an I/O error both give 101.
int WriteErrorNumber(int) {
    return errors::kDiskWriteError;
}

}  // namespace relcalc

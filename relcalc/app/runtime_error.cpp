/*
 * Turns a RuntimeError into the text a user sees, and errno values into run-time error numbers.
 * ReportRuntimeError shows the one-line message, leaves any detail, escaped by PrintableDetail, as
 * the console's closing note, and hands the number back unchanged.
 */
#include "app/runtime_error.h"

#include <cerrno>
#include <cstdio>

#include "console/console.h"

namespace relcalc {

std::string RuntimeErrorText(const RuntimeError& error) {
    char number[8];
    // The remainder keeps at most three digits and a sign, which fit the buffer: 5 gives "005",
    // 160 stays "160".
    std::snprintf(number, sizeof number, "%03d", error.number % 1000);
    return std::string("Runtime error ") + number + " at " + error.location + ".";
}

int ReportRuntimeError(Console& console, const RuntimeError& error) {
    console.ShowFailure(RuntimeErrorText(error));
    if (!error.detail.empty()) console.SetClosingNote(PrintableDetail(error.detail));
    return error.number;
}

std::string PrintableDetail(std::string_view detail) {
    std::string shown;
    for (const char c : detail) {
        // Where char is signed, a byte such as 0xD0 would be negative and count as below 0x20; as
        // 208 it passes unescaped.
        const auto code = static_cast<unsigned char>(c);
        if ((code < 0x20 && c != '\n' && c != '\t') || code == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", code);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    if (!shown.empty() && shown.back() != '\n') shown += '\n';
    return shown;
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

int WriteErrorNumber(int) {
    return errors::kDiskWriteError;
}

}  // namespace relcalc

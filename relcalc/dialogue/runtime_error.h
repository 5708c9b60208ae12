#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace relcalc {

class Console;

// A failed file or device operation, which ends the program with
// "Runtime error NNN at LOCATION." and NNN as exit status.
struct RuntimeError {
    RuntimeError() = default;
    RuntimeError(int number_, std::string location_, std::string detail_ = {})
        : number(number_), location(std::move(location_)), detail(std::move(detail_)) {}

    int number = 0;
    std::string location;  // the routine whose operation failed, e.g. "WriteReport"
    // The failed device's own words (what the print command wrote on its
    // standard error), lines safe to show on a terminal; shown on the
    // standard error below the report once the terminal is given back.
    std::string detail;

    bool operator==(const RuntimeError&) const = default;
};

// Error numbers: what failed, in the numbering users of the old console
// programs know.
namespace errors {
inline constexpr int kPathNotFound = 3;        // a directory of the name is missing
inline constexpr int kTooManyOpenFiles = 4;    // no file handle left
inline constexpr int kAccessDenied = 5;        // refused: a directory, no permission, read-only
inline constexpr int kDiskWriteError = 101;    // writing or closing failed: disk full, I/O error
inline constexpr int kDeviceWriteFault = 160;  // the printer did not take the report
}  // namespace errors

// "Runtime error 101 at WriteReport." (the number always three digits).
std::string RuntimeErrorText(const RuntimeError& error);

// Shows the run-time error report where the user sees it (on the screen in
// terminal mode, on standard error in scripted mode), leaves its detail for
// the standard error at the end, and returns the exit status, the error's
// number.
int ReportRuntimeError(Console& console, const RuntimeError& error);

// Number for a failed create/open (errno of open(2)).
int OpenErrorNumber(int errnoValue);
// Number for a failed write or close.
int WriteErrorNumber(int errnoValue);

}  // namespace relcalc

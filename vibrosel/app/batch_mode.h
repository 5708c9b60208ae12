#pragma once

// vibrosel --batch [FILE|-] [--plot PICTURE.svg]: every row of a CSV file
// computed as "Расчет" computes the window's texts, without a window, a
// display or Qt's GUI (only Qt's core: the locale's decimal separator, as
// the window takes it, and the catalogues of the program's language).

#include <optional>
#include <string_view>

namespace vibrosel {

// How many values follow one of the program's options (0 or 1), or -1 for
// an option that is not the program's (Qt's are then asked).
int BatchOptionValues(std::string_view option);

// The batch run, when the command line asks for one, with its exit status;
// nothing for a command line of the window.
std::optional<int> RunBatchMode(int argc, char** argv);

// The exit statuses of a batch run.
inline constexpr int kBatchDone = 0;        // every row computed (the picture written)
inline constexpr int kBatchRowsFailed = 1;  // a row or more has an error
inline constexpr int kBatchUsage = 2;       // a wrong command line
inline constexpr int kBatchUnreadable = 3;  // the input cannot be read, or its header is wrong
inline constexpr int kBatchUnwritable = 4;  // the results or the picture cannot be written

}  // namespace vibrosel

#pragma once

// termavik's batch run: rows of inputs as CSV in, one row of results per row
// out, in order. Each row is read by the input dialog's rule (the same
// parsing, ranges, messages and order of the fields) over the dialog's
// defaults and computed by the same core; a row the dialog would refuse gets
// the dialog's message in its error column, and the batch goes on. Streams
// of any length in constant memory. No Qt.

#include <cstddef>
#include <cstdio>
#include <optional>

#include "core/results.h"
#include "core/sourcedata.h"

namespace termavik {

// How a batch ended, as its exit status.
enum BatchStatus : int {
    kBatchComputed = 0,   // every row computed
    kBatchRowFailed = 1,  // a row (or more) failed, the others computed
    kBatchRefused = 2,    // the command line or the header refused: nothing computed
    kBatchFileError = 3,  // the input could not be read or the output written
};

// The longest record a batch reads, its line end included; a longer line
// is an error of its own row.
inline constexpr std::size_t kMaxBatchLine = 65536;

struct BatchRow {
    SourceData record;
    ThermalResults results;
};

struct BatchOutcome {
    BatchStatus status = kBatchComputed;
    std::size_t rows = 0;    // rows written
    std::size_t failed = 0;  // of them with an error
    // The first row, when it computed (the picture is drawn from it).
    std::optional<BatchRow> first;
};

// Reads the CSV `in` (a header naming input columns, then rows) and writes
// the results to `out`; a fault of the whole batch (a header that names an
// unknown column, a column twice, a failed read or write) is told on
// `messages`, prefixed with `program`, before any row.
BatchOutcome RunBatch(std::FILE* in, std::FILE* out, std::FILE* messages,
                      const char* program = "termavik");

}  // namespace termavik

#pragma once

// A batch run: rows of the six figures as CSV (a header naming them, in
// any order) in, one row of results per row out, in order, in constant
// memory whatever the number of rows. The output repeats the input's
// columns as read, then the results (kResultNames) and the failure. A row
// that cannot be read (a field missing or too many, an overlong line, a
// quote out of place) gets its own error and the batch goes on. Nothing of
// Qt here: the program and its tests call it alike.

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "batch/row.h"

namespace vibrosel::batch {

// The longest line a batch reads, in bytes: six figures take a few dozen,
// and a bound keeps a runaway line from taking the memory.
inline constexpr std::size_t kMaxLine = 1 << 16;

// Where the inputs stand in the header, and the header as written out.
struct Header {
    // The field of each input (by Input), or -1 for a column not given,
    // which takes the window's default text.
    std::array<int, kInputCount> fieldOf{-1, -1, -1, -1, -1, -1};
    std::vector<std::string> names;  // the input's columns, as read
};

// The header from its fields, or why it names no batch: an unknown, empty
// or repeated column. The message names the column as given.
struct HeaderOrProblem {
    Header header;
    std::string problem;  // empty for a good header
};
HeaderOrProblem ReadHeader(std::vector<std::string> fields);

// The six texts of a row: its fields where the header names the input,
// the window's default texts (with a full stop) elsewhere.
Texts RowTexts(const Header& header, const std::vector<std::string>& fields);

struct Summary {
    enum class Outcome {
        kDone,        // every row read was written
        kBadHeader,   // `problem` says what; nothing was written
        kUnreadable,  // the input failed midway (the rows before it were written)
        kUnwritable,  // the output could not take the rows
    };
    Outcome outcome = Outcome::kDone;
    std::string problem;
    int error = 0;               // errno of the failed read or write
    std::size_t rows = 0;        // rows written
    std::size_t failedRows = 0;  // of which with an error
};

// Called once, with the first row's texts and results; a row that could not
// be read has empty texts and its error.
using FirstRow = std::function<void(const Texts& texts, const RowResults& results)>;

// Runs the batch from `in` to `out`. Empty input is an empty batch: nothing
// is written. A line with nothing on it is passed over.
Summary RunBatch(std::FILE* in, std::FILE* out, const Reading& reading,
                 const FirstRow& firstRow = {});

}  // namespace vibrosel::batch

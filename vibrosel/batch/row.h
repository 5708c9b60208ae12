#pragma once

// One row of a batch run: the six figures as texts, computed exactly as
// "Расчет" computes the window's texts (the same reading, the same ten
// steps, the same failures and messages), and the figures as the window
// writes them, with a full stop. The page's CSV download writes its rows
// with the same code. Nothing of Qt here.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/fixed4.h"
#include "core/isolation.h"

namespace vibrosel::batch {

// The columns of the inputs, in the order of Input (m, Y1, Y3, Kz, f, a),
// and of the results: the nine the window shows, in its order (E for Э, Zv
// and nv for Zв and nв), then the natural frequency, which it computes but
// does not show; then the failure.
inline constexpr std::size_t kInputCount = 6;
inline constexpr std::size_t kResultCount = 10;
inline constexpr std::array<std::string_view, kInputCount> kInputNames{"m",  "Y1", "Y3",
                                                                       "Kz", "f",  "a"};
inline constexpr std::array<std::string_view, kResultCount> kResultNames{
    "Pa", "P1", "P3", "v", "n", "E", "Za", "Zv", "nv", "f0"};
inline constexpr std::string_view kErrorName = "error";
inline constexpr std::size_t kNaturalFrequencyColumn = kResultCount - 1;

using Texts = std::array<std::string, kInputCount>;

// How a batch reads its figures, and the one message of the window that is
// in the program's language.
struct Reading {
    // The regional decimal separator, the one the window reads; a batch
    // reads a full stop too, whatever the locale.
    std::string separator = ".";
    // What the window says of an empty mass (form1::kEmptyMassNotice or its
    // translation).
    std::string emptyMassNotice;
    // False to read as the window alone: the page's CSV of what its window
    // computed.
    bool fullStopToo = true;
};

// The text as the window would take it: a figure written with a full stop
// is written again with the regional separator (it reads as the same
// value); any other text stays as it is, for the window's rule to read or
// refuse, and for its message to echo as it was given.
std::string AsRegional(std::string_view text, std::string_view separator);

// The six texts as the window would take them.
Texts AsRegional(const Texts& texts, std::string_view separator);

struct RowResults {
    // By kResultNames; a result the computation did not reach is empty.
    std::array<std::optional<Fixed4>, kResultCount> values;
    // The window's message, as its box shows it (the notice for an empty
    // mass, or the failure with its full stop); empty when the row computed.
    std::string error;
};

// "Расчет" on the six texts: an empty mass gives only the notice; otherwise
// the ten steps run up to the first failure.
RowResults ComputeRow(const Texts& texts, const Reading& reading);

// A result as the window writes it, but with a full stop and no unit; an
// empty text for a result not reached.
std::string FigureText(const std::optional<Fixed4>& value);

// `text` as a CSV field after those already on `line` (the first when
// `first`), quoted only where it must be.
void AppendCsvField(std::string& line, std::string_view text, bool first);

// The output's header line for the input columns `names`: them, the
// results and the error.
std::string HeaderLine(std::span<const std::string> names);

// The fields of the results and the error, each after a comma, and the line end.
std::string ResultFields(const RowResults& row);

// The six texts and their results as a CSV of a header and one row, with
// every input that reads as a figure written as the figure read (with a
// full stop) and any other as it was typed: the page's download.
std::string CsvOfOneRow(const Texts& texts, const Reading& reading);

}  // namespace vibrosel::batch

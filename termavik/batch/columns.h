#pragma once

// The columns of a batch run: the inputs by the names of the record's fields
// (without their m_ prefix), the nine results by ASCII names in the order of
// the lines, and the error.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/results.h"
#include "core/sourcedata.h"
#include "tables/sourcedataexchange.h"

namespace termavik {

// An input column and the step of the dialog's exchange that reads it.
struct InputColumn {
    std::string_view name;
    const ExchangeStep* step;
};

// The twenty inputs in the record's order, which is also the order the
// dialog reads them in.
std::span<const InputColumn> InputColumns();
const InputColumn* FindInputColumn(std::string_view name);

inline constexpr std::size_t kResultCount = 9;
inline constexpr std::array<std::string_view, kResultCount> kResultColumns = {
    "Sks", "lz", "Sz", "Skv", "sigma_ks", "tz", "tm1", "tm2", "beta"};
inline constexpr std::string_view kErrorColumn = "error";

// The nine results in the order of the lines and of kResultColumns.
std::array<double, kResultCount> ResultValues(const ThermalResults& results);

// What the dialog refuses in a field: the column and the dialog's message.
struct Refusal {
    std::string_view column;
    std::string message;
};

// Reads one field's text into the record by the dialog's rule for its step
// (a number, a whole count, or a selection written 0 or 1), range included;
// the message that refuses it, or nothing.
std::optional<std::string> ReadColumn(const ExchangeStep& step, std::string_view text,
                                      SourceData& record);

// The text of a field of the record in a form that reads back as exactly
// its value.
std::string ColumnText(const ExchangeStep& step, const SourceData& record);

}  // namespace termavik

/*
 * Ties the column names of a batch to the dialog's exchange steps, so that a CSV field takes its
 * kind and range from the dialog's own table. InputColumns joins the two by control id and
 * FindInputColumn looks up a name in the result. ReadColumn and ColumnText then reach the record's
 * member through the step.
 */
#include "batch/columns.h"

#include <cstdint>

#include "rules/textrules.h"
#include "tables/resource.h"

namespace termavik {
namespace {

struct ColumnName {
    std::string_view name;
    int id;  // the control the dialog reads the field from
};

// ReadRow checks fields in this order, so it decides which error a row reports. Names match
// exactly: Lx and lx are different inputs.
constexpr ColumnName kNames[] = {
    {"b", IDC_B},
    {"Lx", IDC_CASE_LX},
    {"Ly", IDC_CASE_LY},
    {"Lz", IDC_CASE_LZ},
    {"nBoards", IDC_NBOARDS},
    {"P", IDC_P},
    {"lx", IDC_BOARD_LX},
    {"ly", IDC_BOARD_LY},
    {"boardThickness", IDC_BOARD_THICKNESS},
    {"caseThickness", IDC_CASE_THICKNESS},
    {"caseType", IDC_CASE_SEALED},
    {"Vg1", IDC_VG1},
    {"Vg2", IDC_VG2},
    {"Vgn", IDC_VGN},
    {"layout", IDC_LAYOUT_CHASSIS},
    {"b0", IDC_B0},
    {"holesArea", IDC_HOLES_AREA},
    {"g", IDC_G},
    {"tc", IDC_TC},
    {"tdop", IDC_TDOP},
};

constexpr std::size_t kInputCount = std::size(kNames);

// Null when no step has the id. ReadRow dereferences the step, so each id in kNames needs an entry
// in the exchange table.
const ExchangeStep* StepOf(int id) {
    for (const ExchangeStep& step : SourceDataExchange())
        if (step.id == id) return &step;
    return nullptr;
}

}  // namespace

std::span<const InputColumn> InputColumns() {
    // Built on the first call and kept for the run: Header stores pointers into it and subtracts
    // them to get an index.
    static const std::array<InputColumn, kInputCount> columns = [] {
        std::array<InputColumn, kInputCount> out{};
        for (std::size_t i = 0; i < kInputCount; ++i)
            out[i] = {kNames[i].name, StepOf(kNames[i].id)};
        return out;
    }();
    return columns;
}

const InputColumn* FindInputColumn(std::string_view name) {
    for (const InputColumn& column : InputColumns())
        if (column.name == name) return &column;
    return nullptr;
}

// Must follow the order of kResultColumns, since values are written by position: Skc goes under
// Sks, sigmaKc under sigma_ks.
std::array<double, kResultCount> ResultValues(const ThermalResults& r) {
    return {r.Skc, r.lz, r.Sz, r.Skv, r.sigmaKc, r.tz, r.tm1, r.tm2, r.beta};
}

std::optional<std::string> ReadColumn(const ExchangeStep& step, std::string_view text,
                                      SourceData& record) {
    switch (step.kind) {
        case ExchangeKind::Number:
            return ReadField(text, record.*step.number, step.min, step.max);
        case ExchangeKind::Integer:
            return ReadField(text, record.*step.whole, static_cast<std::int32_t>(step.min),
                             static_cast<std::int32_t>(step.max));
        case ExchangeKind::Radio:
            // The position of the selected button, which the dialog always
            // has: the first or the second of the group.
            return ReadField(text, record.*step.whole, std::int32_t{0}, std::int32_t{1});
    }
    return std::nullopt;
}

std::string ColumnText(const ExchangeStep& step, const SourceData& record) {
    if (step.kind == ExchangeKind::Number) return FormatRoundTrip(record.*step.number);
    return FieldText(record.*step.whole);
}

}  // namespace termavik

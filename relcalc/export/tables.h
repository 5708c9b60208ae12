#pragma once

// The report's tables as data, for spreadsheets and scripts: what scripted
// mode's --csv and --json write and the page's "download CSV" offers. Four
// tables: the working conditions (Ts, Tp and the operating time T as
// entered), the entry table (each type's row, name, count, mean load factor
// and failure rate), the estimates (MIN, MDL, MAX: the total failure rate,
// To and P(T), paired as the summary pairs them) and the time table (the five
// points of each row). Every figure is written as the report prints it,
// without the blanks that align it, and where the report rounds, once more
// in a column of its own (the name with "_full") as the whole double, the
// fewest digits that read back as exactly that value. Texts are UTF-8, in
// the chosen language as the report's; the user's name is none of them.

#include <string>
#include <string_view>
#include <vector>

#include "core/figures.h"

namespace relcalc {

struct TableColumn {
    std::string_view name;  // ASCII, for scripts
    bool number = false;    // a figure a script reads as a number
};

struct ResultTable {
    std::string_view name;  // "conditions", "entry", "estimates", "time"
    std::vector<TableColumn> columns;
    std::vector<std::vector<std::string>> rows;  // one text per column
};

std::vector<ResultTable> ResultTables(const RunFigures& figures);

// The CSV's records: the tables one after another, each a header row and its
// rows, with an empty record (an empty line) between them. The first column
// of every row names its table, so that each row says where it belongs also
// to a reader that takes the whole file as one table.
std::vector<std::vector<std::string>> CsvRecords(const RunFigures& figures);

// CSV (RFC 4180, UTF-8, "." as the decimal separator) of those records.
std::string TablesCsv(const RunFigures& figures);

// JSON: an object whose members are the tables by name, each an array of
// its rows as objects; a figure as printed is a string, a number is a JSON
// number, and a full double that is no number (an endless To) is null.
std::string TablesJson(const RunFigures& figures);

}  // namespace relcalc

/*
 * Turns the figures of one run into four tables of text cells and writes them as CSV or JSON. A
 * builder for each table formats its cells, and ResultTables gathers them in a fixed order.
 * CsvRecords and TablesJson both walk that list, so a change in a builder reaches both outputs.
 * Cells belong to columns by position alone, so a builder's column list and its rows must change
 * together.
 */
#include "export/tables.h"

#include <cstddef>

#include "core/catalogue.h"
#include "core/cp866.h"
#include "core/fields.h"
#include "suite/csv.h"
#include "suite/json.h"

namespace relcalc {
namespace tables {
namespace {

// A field of the report as its reader sees it.
std::string Shown(const std::string& field) {
    return Cp866ToUtf8(Unpadded(field));
}

ResultTable Conditions(const RunFigures& figures) {
    // Width 1 adds no blanks, so these cells can go into JSON as bare numbers without passing
    // through Shown.
    return {"conditions",
            {{"Ts", true}, {"Tp", true}, {"T", true}},
            {{FormatInt(figures.Ts, 1), FormatInt(figures.Tp, 1), FormatRoundTrip(figures.T)}}};
}

// Report lines 9 to 19.
ResultTable Entry(const RunFigures& figures) {
    ResultTable table{"entry",
                      {{"row", true},
                       {"type"},
                       {"count", true},
                       {"load_factor"},
                       {"rate"},
                       {"load_factor_full", true},
                       {"rate_full", true}},
                      {}};
    for (int r = 1; r <= ElementTypeCount; ++r) {
        const ElementType& type = CatalogueRow(figures.catalogue, r);
        // The width given to FormatSci also sets its precision: 10 columns leave 4 significant
        // digits. It therefore matters here although Shown drops the blanks.
        table.rows.push_back({FormatInt(r, 1), Cp866ToUtf8(Unpadded(NameBeforeStop(type.name))),
                              FormatInt(type.count, 1), Shown(FormatFixed(type.loadFactor, 7, 2)),
                              Shown(FormatSci(type.failureRate, 10)),
                              FormatRoundTrip(type.loadFactor), FormatRoundTrip(type.failureRate)});
    }
    return table;
}

// Report lines 28 to 30: row j holds the j-th rate beside the (2 - j)-th
// time and probability.
ResultTable Estimates(const RunFigures& figures) {
    const ReliabilityResult& result = figures.result;
    ResultTable table{"estimates",
                      {{"estimate"},
                       {"total_rate"},
                       {"mtbf"},
                       {"probability"},
                       {"total_rate_full", true},
                       {"mtbf_full", true},
                       {"probability_full", true}},
                      {}};
    for (std::size_t j = 0; j < 3; ++j) {
        // For j = 0 this takes totalRate[0] with mtbf[2] and probability[2], for j = 2
        // totalRate[2] with mtbf[0]. The rounded and the full cells must use the same index, or
        // one row would mix two estimates.
        table.rows.push_back(
            {std::string(RowName(static_cast<int>(j))), Shown(FormatSci(result.totalRate[j], 11)),
             Shown(MtbfField(result.mtbf[2 - j])),
             Shown(FormatFixed(result.probability[2 - j], 10, 9)),
             FormatRoundTrip(result.totalRate[j]), FormatRoundTrip(result.mtbf[2 - j]),
             FormatRoundTrip(result.probability[2 - j])});
    }
    return table;
}

// Report lines 36 and 38 to 40, a row per point: the time points are whole
// hours, printed in full.
ResultTable Time(const RunFigures& figures) {
    const ReliabilityResult& result = figures.result;
    ResultTable table{"time",
                      {{"estimate"},
                       {"point", true},
                       {"hours", true},
                       {"probability"},
                       {"probability_full", true}},
                      {}};
    for (std::size_t j = 0; j < 3; ++j) {
        for (std::size_t k = 0; k < 5; ++k) {
            // The table is indexed by point first and estimate second, while the rows run through
            // all five points of one estimate before the next, 15 rows in all.
            const double p = result.probabilityTable[k][j];
            table.rows.push_back({std::string(RowName(static_cast<int>(j))),
                                  FormatInt(static_cast<std::int64_t>(k + 1), 1),
                                  Shown(FormatFixed(result.timePoints[k], 1, 0)),
                                  Shown(FormatFixed(p, k == 0 ? 12 : 9, 5)), FormatRoundTrip(p)});
        }
    }
    return table;
}

// A figure as a JSON number: JSON has none for infinity or NaN.
void Number(std::string& out, const std::string& text) {
    // The search for "inf" also catches "-inf". Empty text becomes null too, so a member is never
    // left without a value.
    const bool number = !text.empty() && text != "nan" && text.find("inf") == std::string::npos;
    out += number ? text : "null";
}

}  // namespace
}  // namespace tables

// The order here is the order of the tables in both outputs. Each call formats all of them anew.
std::vector<ResultTable> ResultTables(const RunFigures& figures) {
    return {tables::Conditions(figures), tables::Entry(figures), tables::Estimates(figures),
            tables::Time(figures)};
}

std::vector<std::vector<std::string>> CsvRecords(const RunFigures& figures) {
    std::vector<std::vector<std::string>> records;
    for (const ResultTable& table : ResultTables(figures)) {
        // The list is empty only before the first table, so the separator stands between tables
        // and never at the top.
        if (!records.empty()) records.push_back({""});
        std::vector<std::string> header{"table"};
        for (const TableColumn& column : table.columns)
            header.emplace_back(column.name);
        records.push_back(std::move(header));
        for (const std::vector<std::string>& row : table.rows) {
            // The table's name goes in front of the cells, under the header's "table", so a record
            // has one field more than the table has columns.
            std::vector<std::string> record{std::string(table.name)};
            record.insert(record.end(), row.begin(), row.end());
            records.push_back(std::move(record));
        }
    }
    return records;
}

std::string TablesCsv(const RunFigures& figures) {
    std::string csv;
    // Nothing is put between the records here, so the line ends have to come from Record.
    for (const std::vector<std::string>& record : CsvRecords(figures))
        csv += suite::csv::Record(record);
    return csv;
}

std::string TablesJson(const RunFigures& figures) {
    std::string json = "{";
    for (const ResultTable& table : ResultTables(figures)) {
        // Until the first table is written the text is just "{", so a length above 1 means that a
        // comma is due.
        if (json.size() > 1) json += ",";
        json += "\n";
        suite::json::AppendString(json, table.name);
        json += ": [";
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            json += i ? ",\n  {" : "\n  {";
            // The column index also picks the cell, so each row needs at least as many cells as
            // there are columns.
            for (std::size_t c = 0; c < table.columns.size(); ++c) {
                if (c) json += ", ";
                suite::json::AppendString(json, table.columns[c].name);
                json += ": ";
                // The column's flag, not the cell's text, decides between a bare number and a
                // quoted string.
                if (table.columns[c].number)
                    tables::Number(json, table.rows[i][c]);
                else
                    suite::json::AppendString(json, table.rows[i][c]);
            }
            json += "}";
        }
        json += "\n]";
    }
    return json + "\n}\n";
}

}  // namespace relcalc

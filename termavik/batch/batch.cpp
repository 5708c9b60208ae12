/*
 * Turns one CSV stream into another, a record at a time. RunBatch finds the header and has Header
 * map inputs to field positions; for each later record it starts from the defaults, lets ReadRow
 * fill in the named inputs, computes, and hands the outcome to Batch, which writes one line. A
 * fault in a row stays in that row, while a refused header or a failed write ends the run.
 */
#include "batch/batch.h"

#include <string>
#include <string_view>
#include <vector>

#include "batch/columns.h"
#include "core/resultlines.h"
#include "suite/csv.h"
#include "suite/printable.h"

namespace termavik {
namespace {

// The UTF-8 byte order mark; left on the first name, it would keep that name from matching.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The columns a header names, checked against the inputs.
class Header {
  public:
    // The column each field of a row feeds, and for each input its field.
    std::vector<const InputColumn*> columns;
    // With the header "tdop,tc" the entry for tc holds 1 and the one for tdop holds 0.
    std::vector<int> fieldOf;  // by input, in the reading order; -1 when absent

    // The fault that refuses the whole batch, or nothing.
    std::optional<std::string> Read(std::vector<std::string>& names) {
        const std::span<const InputColumn> inputs = InputColumns();
        fieldOf.assign(inputs.size(), -1);
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::string_view name = names[i];
            if (i == 0 && name.starts_with(kBom)) name.remove_prefix(kBom.size());
            name = TrimBlanks(name);
            const InputColumn* column = FindInputColumn(name);
            const std::string where = "column " + std::to_string(i + 1) + " of the header, '" +
                                      suite::Printable(name) + "',";
            if (!column) return where + " names no input; the inputs are " + InputNames() + ".";
            // FindInputColumn points into the same static array that inputs spans, so the
            // difference is the input's index.
            int& field = fieldOf[static_cast<std::size_t>(column - inputs.data())];
            // For "tc,tdop,tc" the third name finds 0 here, and the message says that column 1
            // names the input already.
            if (field >= 0)
                return where + " names an input that column " + std::to_string(field + 1) +
                       " names already.";
            field = static_cast<int>(i);
            columns.push_back(column);
            // The output header repeats the name without mark or blanks. A separate string is
            // built first because name is a view into names[i].
            names[i] = std::string(name);
        }
        return std::nullopt;
    }

    static std::string InputNames() {
        std::string out;
        for (const InputColumn& column : InputColumns()) {
            if (!out.empty()) out += ", ";
            out += column.name;
        }
        return out;
    }
};

class Batch {
  public:
    explicit Batch(std::FILE* out) : out_(out) { line_.reserve(1024); }

    // Names go out unquoted: Header has matched them against the known inputs, none of which holds
    // a comma or a quote.
    void WriteHeader(const std::vector<std::string>& names) {
        line_.clear();
        for (const std::string& name : names) {
            line_ += name;
            line_ += ',';
        }
        for (std::string_view name : kResultColumns) {
            line_ += name;
            line_ += ',';
        }
        line_ += kErrorColumn;
        line_ += '\n';
        Write();
    }

    // A row of the input: its fields as read (as many as the header names),
    // and its results or its error.
    void WriteRow(const std::vector<std::string>& fields, std::size_t columns,
                  const ThermalResults* results, std::string_view error) {
        line_.clear();
        for (std::size_t i = 0; i < columns; ++i) {
            // A row that is too short is padded with empty fields and surplus fields are dropped,
            // so that the results stay under their names.
            if (i < fields.size()) line_ += suite::csv::Field(fields[i]);
            line_ += ',';
        }
        if (results) {
            for (double value : ResultValues(*results)) {
                line_ += FormatFixed6(value);
                line_ += ',';
            }
        } else {
            // Nine commas hold the places of the results: with two input columns the error is
            // still the twelfth field.
            line_.append(kResultCount, ',');
        }
        line_ += suite::csv::Field(error);
        line_ += '\n';
        Write();
    }

    bool Failed() const { return failed_; }

  private:
    void Write() {
        // The unlocked call requires that no other thread uses the stream meanwhile. Because the
        // stream buffers, a full disk may show only at a later write or at the final flush.
        if (!failed_ && fwrite_unlocked(line_.data(), 1, line_.size(), out_) != line_.size())
            failed_ = true;
    }

    std::FILE* out_;
    std::string line_;
    bool failed_ = false;
};

// Reads a row over the dialog's defaults in the dialog's order: the first
// field it refuses, or nothing.
std::optional<Refusal> ReadRow(const Header& header, const std::vector<std::string>& fields,
                               SourceData& record) {
    const std::span<const InputColumn> inputs = InputColumns();
    // The order is that of the inputs, not of the header: with "tdop,tc" and both values refused,
    // the error names tc.
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        const int field = header.fieldOf[k];
        if (field < 0) continue;
        // RunBatch has matched the field count to the header, so the index is in range. On refusal
        // the record is left partly filled, and the caller drops it.
        if (std::optional<std::string> refused =
                ReadColumn(*inputs[k].step, fields[static_cast<std::size_t>(field)], record))
            return Refusal{inputs[k].name, std::move(*refused)};
    }
    return std::nullopt;
}

std::string RowError(suite::csv::Reader::Status status, std::size_t fields, std::size_t columns) {
    using Status = suite::csv::Reader::Status;
    if (status == Status::kTooLong)
        return "The line is longer than " + std::to_string(kMaxBatchLine) + " bytes.";
    if (status == Status::kMalformed) return "A quote out of place, or one not closed.";
    return "The row has " + std::to_string(fields) + (fields == 1 ? " field" : " fields") +
           " where the header has " + std::to_string(columns) + ".";
}

}  // namespace

BatchOutcome RunBatch(std::FILE* in, std::FILE* out, std::FILE* messages, const char* program) {
    using Status = suite::csv::Reader::Status;
    BatchOutcome outcome;
    suite::csv::Reader reader(in, kMaxBatchLine);
    Batch batch(out);
    std::vector<std::string> fields;
    Status status;
    do {
        status = reader.Next(fields);
    } while (status == Status::kRecord && reader.Blank(fields));

    // Called only before WriteHeader, so a refused batch writes nothing to out.
    const auto refuse = [&](const std::string& why) {
        std::fprintf(messages, "%s: %s\n", program, why.c_str());
        outcome.status = kBatchRefused;
        return outcome;
    };
    Header header;
    if (status == Status::kTooLong)
        return refuse("the header is longer than " + std::to_string(kMaxBatchLine) + " bytes.");
    if (status == Status::kMalformed)
        return refuse("the header has a quote out of place, or one not closed.");
    if (status == Status::kRecord) {
        if (std::optional<std::string> fault = header.Read(fields)) return refuse(*fault);
    } else {
        fields.clear();  // no input at all: no input columns
    }
    batch.WriteHeader(fields);
    const std::size_t columns = header.columns.size();

    while (status != Status::kEnd && !batch.Failed()) {
        status = reader.Next(fields);
        // Empty lines are passed over; a lone empty value is written "".
        if (status == Status::kEnd || (status == Status::kRecord && reader.Blank(fields))) continue;
        ++outcome.rows;
        if (status != Status::kRecord || fields.size() != columns) {
            ++outcome.failed;
            // The fields of a broken record are not echoed; its input columns come out empty.
            if (status != Status::kRecord) fields.clear();
            batch.WriteRow(fields, columns, nullptr, RowError(status, fields.size(), columns));
            continue;
        }
        SourceData record = DefaultSourceData();
        if (const std::optional<Refusal> refusal = ReadRow(header, fields, record)) {
            ++outcome.failed;
            std::string error(refusal->column);
            error += ": ";
            error += refusal->message;
            batch.WriteRow(fields, columns, nullptr, error);
            continue;
        }
        const ThermalResults results = ComputeResults(record);
        // The count already includes this row, so only the first row that is not blank can be
        // kept; if it failed, first stays empty even when later rows compute.
        if (outcome.rows == 1) outcome.first = BatchRow{record, results};
        batch.WriteRow(fields, columns, &results, {});
    }

    // File errors outrank failed rows in the status. The flush below pushes out the last buffered
    // block, whose failure no earlier write could report.
    if (std::ferror(in)) {
        std::fprintf(messages, "%s: the input could not be read to its end.\n", program);
        outcome.status = kBatchFileError;
    } else if (batch.Failed() || std::fflush(out) != 0 || std::ferror(out)) {
        std::fprintf(messages, "%s: the results could not be written completely.\n", program);
        outcome.status = kBatchFileError;
    } else if (outcome.failed) {
        outcome.status = kBatchRowFailed;
    }
    return outcome;
}

}  // namespace termavik

/*
 * Turns a CSV stream into one output line per data row, holding a single row at a time. RunBatch
 * has ReadHeader map the inputs to their fields, then echoes each record, checks it with
 * RowProblem, picks its six texts with RowTexts and hands them to ComputeRow. The header must be
 * accepted before anything is written, so a bad one leaves the output empty. A faulty row costs
 * only its own results, while a failed write ends the loop.
 */
#include "batch/batch.h"

#include <cerrno>
#include <string_view>

#include "form1/table.h"
#include "suite/csv.h"

namespace vibrosel::batch {
namespace {

using suite::csv::Reader;

// Left in place, the mark would become part of the first column's name, and "m" would be refused
// as unknown.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // A blank text has to leave here: substr throws when its start is npos.
    if (first == std::string_view::npos) return {};
    // For " Y1 " first is 1 and the last kept position 2, so 2 - 1 + 1 gives two characters.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string ColumnList() {
    std::string list;
    for (std::string_view name : kInputNames) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

// The window's default texts, by Input, with a full stop (which a batch
// always reads).
const Texts& DefaultTexts() {
    // Built on the first call and shared by later ones; table rows without an input have no place
    // in the array.
    static const Texts texts = [] {
        Texts t;
        for (const form1::EditRow& row : form1::Edits())
            if (row.input) t[static_cast<std::size_t>(*row.input)] = row.text;
        return t;
    }();
    return texts;
}

std::string FieldCountProblem(std::size_t fields, std::size_t wanted) {
    return "The row has " + std::to_string(fields) + (fields == 1 ? " field" : " fields") +
           " where the header has " + std::to_string(wanted) + ".";
}

// Why a row could not be read, or nothing for a row to compute.
std::string RowProblem(Reader::Status status, std::size_t fields, std::size_t wanted) {
    switch (status) {
        case Reader::Status::kTooLong:
            return "The line is longer than " + std::to_string(kMaxLine) + " bytes.";
        case Reader::Status::kMalformed:
            return "A double quote out of place: a quoted field is quoted whole, with its "
                   "quotes doubled, and closed.";
        default:
            return fields == wanted ? std::string() : FieldCountProblem(fields, wanted);
    }
}

bool Write(std::FILE* out, const std::string& line) {
    return std::fwrite(line.data(), 1, line.size(), out) == line.size();
}

}  // namespace

// On a problem the header is left half filled, so callers test `problem` first. On success `names`
// has one entry per field, which RunBatch uses as the field count wanted of each row.
HeaderOrProblem ReadHeader(std::vector<std::string> fields) {
    HeaderOrProblem result;
    if (!fields.empty() && std::string_view(fields[0]).starts_with(kByteOrderMark))
        fields[0].erase(0, kByteOrderMark.size());
    for (std::size_t field = 0; field < fields.size(); ++field) {
        const std::string_view name = Trimmed(fields[field]);
        std::size_t input = 0;
        while (input < kInputCount && kInputNames[input] != name)
            ++input;
        if (input == kInputCount) {
            result.problem = name.empty()
                                 ? "an empty column name in the header"
                                 : "unknown column '" + std::string(name) +
                                       "' in the header (the columns are " + ColumnList() + ")";
            return result;
        }
        if (result.header.fieldOf[input] >= 0) {
            result.problem = "the column '" + std::string(name) + "' is named twice in the header";
            return result;
        }
        // The header "f, m" sets fieldOf[4] to 0 and fieldOf[0] to 1 and leaves the rest at -1.
        result.header.fieldOf[input] = static_cast<int>(field);
        result.header.names.emplace_back(name);
    }
    return result;
}

// The row must have as many fields as the header, since the field indexes are not checked here;
// RunBatch calls this only after RowProblem has found the counts equal.
Texts RowTexts(const Header& header, const std::vector<std::string>& fields) {
    Texts texts;
    for (std::size_t input = 0; input < kInputCount; ++input) {
        const int field = header.fieldOf[input];
        texts[input] = field >= 0 ? fields[static_cast<std::size_t>(field)] : DefaultTexts()[input];
    }
    return texts;
}

Summary RunBatch(std::FILE* in, std::FILE* out, const Reading& reading, const FirstRow& firstRow) {
    Summary summary;
    Reader reader(in, kMaxLine);
    std::vector<std::string> fields;
    const Reader::Status headerStatus = reader.Next(fields);
    if (headerStatus == Reader::Status::kEnd) {
        // The reader gives kEnd for a failed read as well as for an empty input; only the stream's
        // error flag tells them apart.
        if (std::ferror(in)) {
            summary.outcome = Summary::Outcome::kUnreadable;
            summary.error = errno;
        }
        return summary;
    }
    if (headerStatus != Reader::Status::kRecord) {
        summary.outcome = Summary::Outcome::kBadHeader;
        summary.problem =
            headerStatus == Reader::Status::kTooLong
                ? "the header line is longer than " + std::to_string(kMaxLine) + " bytes"
                : "a double quote out of place in the header";
        return summary;
    }
    HeaderOrProblem read = ReadHeader(std::move(fields));
    if (!read.problem.empty()) {
        summary.outcome = Summary::Outcome::kBadHeader;
        summary.problem = std::move(read.problem);
        return summary;
    }
    const Header& header = read.header;
    const std::size_t columns = header.names.size();

    std::string line = HeaderLine(header.names);
    bool writable = Write(out, line);
    if (!writable) summary.error = errno;

    bool first = true;
    // `writable` is tested first, so no further input is read once a write has failed.
    for (Reader::Status status;
         writable && (status = reader.Next(fields)) != Reader::Status::kEnd;) {
        if (status == Reader::Status::kRecord && reader.Blank(fields)) continue;
        line.clear();
        // Exactly `columns` fields are echoed, short rows padded and long ones cut, to keep the
        // results under their headings. Under the header m,f the row 25,30,7 echoes 25,30 and
        // reports 3 fields against 2.
        for (std::size_t i = 0; i < columns; ++i)
            AppendCsvField(
                line, i < fields.size() ? std::string_view(fields[i]) : std::string_view(), i == 0);
        RowResults results;
        results.error = RowProblem(status, fields.size(), columns);
        const bool readable = results.error.empty();
        Texts texts;
        if (readable) {
            texts = RowTexts(header, fields);
            results = ComputeRow(texts, reading);
        }
        // Blank lines were skipped above, so they do not use up the first row; an unreadable one
        // does.
        if (first && firstRow) firstRow(texts, results);
        first = false;
        line += ResultFields(results);
        writable = Write(out, line);
        if (!writable) summary.error = errno;
        ++summary.rows;
        if (!results.error.empty()) ++summary.failedRows;
    }
    const bool readFailed = std::ferror(in) != 0;
    if (readFailed) summary.error = errno;
    // fwrite may only have filled the stream's buffer, so a full disk can first show at this
    // flush.
    if (writable && (std::fflush(out) != 0 || std::ferror(out))) {
        writable = false;
        summary.error = errno;
    }
    // A write failure outranks a read failure, matching `error`, which the failed flush
    // overwrites.
    if (!writable)
        summary.outcome = Summary::Outcome::kUnwritable;
    else if (readFailed)
        summary.outcome = Summary::Outcome::kUnreadable;
    return summary;
}

}  // namespace vibrosel::batch

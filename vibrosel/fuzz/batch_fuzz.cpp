// A batch run on any bytes as its CSV, under a full-stop locale when the
// first byte is even and a comma one when it is odd. Checks that a wrong
// header writes nothing, and otherwise that the output reads back as CSV:
// its header is the input's columns, the results and the error; then one
// row per input row that is not a line with nothing on it, in order, each
// with every field, its input fields as read (where the row could be read),
// each result empty or a figure in the written form (exactly the window's
// text with a full stop), all ten there when the error is empty, and those
// after the first empty one empty too.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "batch/batch.h"
#include "batch/row.h"
#include "core/fixed4.h"
#include "form1/table.h"
#include "suite/csv.h"

namespace {

using suite::csv::Reader;
using namespace vibrosel;

void Check(bool condition) {
    if (!condition) std::abort();
}

struct Record {
    Reader::Status status;
    std::vector<std::string> fields;
    bool blank = false;  // an empty line, which the batch passes over ("" is a row)
};

// The records of a CSV text, read with a bound on a line of `bound` bytes.
std::vector<Record> Records(const std::string& text, std::size_t bound) {
    std::vector<Record> records;
    if (text.empty()) return records;
    std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    Reader reader(in, bound);
    Record r;
    while ((r.status = reader.Next(r.fields)) != Reader::Status::kEnd) {
        r.blank = r.status == Reader::Status::kRecord && reader.Blank(r.fields);
        records.push_back(r);
    }
    std::fclose(in);
    return records;
}

// A result as the batch writes it: the written form of the figure it reads as.
bool WrittenForm(const std::string& text) {
    const std::optional<Fixed4> value = ParseFixed4(text, ".");
    return value && FormatFixed4(*value, ".") == text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const batch::Reading reading{(data[0] & 1) ? "," : ".", form1::kEmptyMassNotice};
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::FILE* in = input.empty() ? std::tmpfile()
                                  : fmemopen(const_cast<char*>(input.data()), input.size(), "r");
    char* buffer = nullptr;
    std::size_t length = 0;
    std::FILE* out = open_memstream(&buffer, &length);
    const batch::Summary summary = batch::RunBatch(in, out, reading);
    std::fclose(out);
    std::fclose(in);
    const std::string output(buffer, length);
    std::free(buffer);

    const std::vector<Record> given = Records(input, batch::kMaxLine);
    if (summary.outcome == batch::Summary::Outcome::kBadHeader || given.empty()) {
        Check(output.empty() && summary.rows == 0);
        return 0;
    }
    Check(summary.outcome == batch::Summary::Outcome::kDone);
    // A row echoes a line of up to the bound, and adds its results.
    const std::vector<Record> written = Records(output, 4 * batch::kMaxLine);
    const std::size_t columns = written.at(0).fields.size() - batch::kResultCount - 1;
    Check(written[0].status == Reader::Status::kRecord);
    Check(written[0].fields.back() == batch::kErrorName);

    std::vector<const Record*> rows;
    for (std::size_t i = 1; i < given.size(); ++i) {
        if (!given[i].blank) rows.push_back(&given[i]);
    }
    Check(written.size() == rows.size() + 1 && summary.rows == rows.size());
    std::size_t failed = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Record& row = written[i + 1];
        Check(row.status == Reader::Status::kRecord);
        Check(row.fields.size() == columns + batch::kResultCount + 1);
        const std::string& error = row.fields.back();
        failed += !error.empty();
        const Record& from = *rows[i];
        if (from.status == Reader::Status::kRecord && from.fields.size() == columns) {
            for (std::size_t c = 0; c < columns; ++c)
                Check(row.fields[c] == from.fields[c]);
        } else {
            Check(!error.empty());
        }
        // The shown results are handed over in order up to a failure; f0
        // stands apart, between P3 and v.
        bool reached = true;
        for (std::size_t r = 0; r + 1 < batch::kResultCount; ++r) {
            const std::string& figure = row.fields[columns + r];
            Check(figure.empty() || WrittenForm(figure));
            Check(reached || figure.empty());
            reached = reached && !figure.empty();
        }
        const std::string& f0 = row.fields[columns + batch::kNaturalFrequencyColumn];
        Check(f0.empty() || WrittenForm(f0));
        Check(!error.empty() || (reached && !f0.empty()));
    }
    Check(failed == summary.failedRows);
    return 0;
}

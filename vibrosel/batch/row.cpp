/*
 * Computes one row and writes its figures as CSV text. ComputeRow wraps the texts in a
 * RegionalSource and the row in a ResultRecord, and ComputeIsolation pulls its inputs from the one
 * and pushes its results into the other. RunBatch and CsvOfOneRow both build their lines from
 * HeaderLine and ResultFields, which keeps headings and values in the same order.
 */
#include "batch/row.h"

#include <vector>

#include "suite/csv.h"

namespace vibrosel::batch {
namespace {

// The computation reads each text when it needs it, as the window reads
// its edit boxes, taking a figure with a full stop as the window takes the
// same figure with its own separator.
class RegionalSource : public InputSource {
  public:
    // Keeps references only, so the texts and the reading must outlive the source, as they do
    // within ComputeRow.
    RegionalSource(const Texts& texts, const Reading& reading) : texts_(texts), reading_(reading) {}
    std::string Read(Input which) override {
        const std::string& text = texts_[static_cast<std::size_t>(which)];
        return reading_.fullStopToo ? AsRegional(text, reading_.separator) : text;
    }

  private:
    const Texts& texts_;
    const Reading& reading_;
};

class ResultRecord : public ResultSink {
  public:
    explicit ResultRecord(RowResults& row) : row_(row) {}
    void Hand(Result which, Fixed4 value) override {
        // The value of Result is the column index, so its order must match kResultNames.
        row_.values[static_cast<std::size_t>(which)] = value;
    }
    void NaturalFrequency(Fixed4 value) override { row_.values[kNaturalFrequencyColumn] = value; }

  private:
    RowResults& row_;
};

}  // namespace

std::string AsRegional(std::string_view text, std::string_view separator) {
    // With a full stop as separator the text is already in the window's form, and parsing is
    // skipped.
    if (separator != ".")
        if (const std::optional<Fixed4> value = ParseFixed4(text, ".")) {
            return FormatFixed4(*value, separator);
        }
    return std::string(text);
}

Texts AsRegional(const Texts& texts, std::string_view separator) {
    Texts regional;
    for (std::size_t i = 0; i < kInputCount; ++i)
        regional[i] = AsRegional(texts[i], separator);
    return regional;
}

RowResults ComputeRow(const Texts& texts, const Reading& reading) {
    RowResults row;
    // Only the mass is checked for emptiness; blanks are not empty.
    if (texts[static_cast<std::size_t>(Input::m)].empty()) {
        row.error = reading.emptyMassNotice;
        return row;
    }
    RegionalSource source(texts, reading);
    ResultRecord sink(row);
    // Results handed over before a failure stay in the row, beside the message.
    if (const std::optional<Failure> failure = ComputeIsolation(source, sink, reading.separator)) {
        row.error = failure->message + ".";
    }
    return row;
}

// `first` is passed in because an empty first field leaves the line empty, and the next field
// would then lose its comma. A text such as 1,5 contains a comma and so goes through
// suite::csv::Field.
void AppendCsvField(std::string& line, std::string_view text, bool first) {
    if (!first) line += ',';
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        line += text;
    else
        line += suite::csv::Field(text);
}

std::string FigureText(const std::optional<Fixed4>& value) {
    return value ? FormatFixed4(*value, ".") : std::string();
}

std::string HeaderLine(std::span<const std::string> names) {
    std::string line;
    for (const std::string& name : names)
        AppendCsvField(line, name, line.empty());
    for (std::string_view name : kResultNames)
        AppendCsvField(line, name, false);
    AppendCsvField(line, kErrorName, false);
    return line + "\n";
}

std::string ResultFields(const RowResults& row) {
    std::string fields;
    // Results not reached still get their comma: an empty mass gives ten empty fields before the
    // notice.
    for (const std::optional<Fixed4>& value : row.values) {
        fields += ',';
        fields += FigureText(value);
    }
    AppendCsvField(fields, row.error, false);
    return fields + "\n";
}

std::string CsvOfOneRow(const Texts& texts, const Reading& reading) {
    const std::vector<std::string> names(kInputNames.begin(), kInputNames.end());
    std::string row;
    for (std::size_t i = 0; i < kInputCount; ++i) {
        const std::string text =
            reading.fullStopToo ? AsRegional(texts[i], reading.separator) : texts[i];
        const std::optional<Fixed4> value = ParseFixed4(text, reading.separator);
        AppendCsvField(row, value ? FigureText(value) : texts[i], i == 0);
    }
    // ComputeRow gets the texts as typed, since its source does the same conversion to the
    // regional separator itself.
    return HeaderLine(names) + row + ResultFields(ComputeRow(texts, reading));
}

}  // namespace vibrosel::batch

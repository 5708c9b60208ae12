#include "batch/row.h"

namespace vibrosel::batch {
namespace {

// The computation reads each text when it needs it, as the window reads
// its edit boxes, taking a figure with a full stop as the window takes the
// same figure with its own separator.
class RegionalSource : public InputSource {
  public:
    RegionalSource(const Texts& texts, std::string_view separator)
        : texts_(texts), separator_(separator) {}
    std::string Read(Input which) override {
        return AsRegional(texts_[static_cast<std::size_t>(which)], separator_);
    }

  private:
    const Texts& texts_;
    std::string_view separator_;
};

class ResultRecord : public ResultSink {
  public:
    explicit ResultRecord(RowResults& row) : row_(row) {}
    void Hand(Result which, Fixed4 value) override {
        row_.values[static_cast<std::size_t>(which)] = value;
    }
    void NaturalFrequency(Fixed4 value) override { row_.values[kNaturalFrequencyColumn] = value; }

  private:
    RowResults& row_;
};

}  // namespace

std::string AsRegional(std::string_view text, std::string_view separator) {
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
    RegionalSource source(texts, reading.separator);
    ResultRecord sink(row);
    if (const std::optional<Failure> failure = ComputeIsolation(source, sink, reading.separator)) {
        row.error = failure->message + ".";
    }
    return row;
}

std::string FigureText(const std::optional<Fixed4>& value) {
    return value ? FormatFixed4(*value, ".") : std::string();
}

}  // namespace vibrosel::batch

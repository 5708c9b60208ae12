// What leaves the program beside the report, for any unit the dialogue can
// enter (negative groups, the extremes of T, Ts and Tp), in Russian or (an
// odd first byte) English: the picture is well-formed markup of its own
// elements with finite coordinates; the CSV read back by the suite's reader
// is the tables, every figure the report's own field; the JSON's brackets
// and quotes balance.
//
// Input: byte 0 the language, then per type a byte of groups and per group
// two bytes of count (signed) and one of load factor; then Ts, Tp and two
// bytes of T. Missing bytes are zero.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"
#include "core/fields.h"
#include "core/figures.h"
#include "core/reliability.h"
#include "core/texts.h"
#include "export/tables.h"
#include "plot/reliability_plot.h"
#include "suite/csv.h"

namespace {

class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Next() { return pos_ < size_ ? data_[pos_++] : 0; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

void Check(bool condition, const char* what, const std::string& text) {
    if (condition) return;
    std::fprintf(stderr, "%s\n%s\n", what, text.c_str());
    std::abort();
}

// Every tag closed in order, only the picture's own elements, and no
// coordinate that is not a plain decimal number.
void CheckPicture(const std::string& svg) {
    static const std::string_view kTags[] = {"svg",  "title",  "desc", "style",   "rect",
                                             "line", "circle", "text", "polyline"};
    Check(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0) == 0, "head", svg);
    std::vector<std::string> open;
    for (std::size_t at = svg.find('<', 1); at != std::string::npos; at = svg.find('<', at + 1)) {
        const bool closing = svg[at + 1] == '/';
        const std::size_t start = at + (closing ? 2 : 1);
        const std::size_t end = svg.find_first_of(" >/", start);
        const std::string name = svg.substr(start, end - start);
        bool known = false;
        for (const std::string_view tag : kTags)
            known = known || name == tag;
        Check(known, "an element of another kind", name);
        const std::size_t close = svg.find('>', at);
        Check(close != std::string::npos, "an open tag", svg.substr(at));
        if (closing) {
            Check(!open.empty() && open.back() == name, "closed out of order", name);
            open.pop_back();
        } else if (svg[close - 1] != '/') {
            open.push_back(name);
        }
        const std::string tag = svg.substr(at, close - at);
        for (const char* attribute : {" x=\"", " y=\"", " cx=\"", " cy=\"", " r=\"", " width=\"",
                                      " height=\"", " x1=\"", " y2=\""}) {
            const std::size_t value = tag.find(attribute);
            if (value == std::string::npos) continue;
            const std::size_t from = value + std::string_view(attribute).size();
            const std::string number = tag.substr(from, tag.find('"', from) - from);
            char* rest = nullptr;
            const double parsed = std::strtod(number.c_str(), &rest);
            Check(!number.empty() && *rest == '\0' && std::isfinite(parsed) &&
                      number.find_first_not_of("-.0123456789") == std::string::npos,
                  "a coordinate that is no number", tag);
        }
    }
    Check(open.empty(), "an element left open", svg);
    Check(svg.find("nan") == std::string::npos && svg.find("inf") == std::string::npos,
          "a figure that is no number", svg);
}

void CheckTables(const relcalc::RunFigures& figures) {
    const std::string csv = relcalc::TablesCsv(figures);
    std::FILE* in = ::fmemopen(const_cast<char*>(csv.data()), csv.size(), "r");
    suite::csv::Reader reader(in);
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> fields;
    while (reader.Next(fields) == suite::csv::Reader::Status::kRecord)
        records.push_back(fields);
    std::fclose(in);
    const std::vector<relcalc::ResultTable> tables = relcalc::ResultTables(figures);
    Check(records == relcalc::CsvRecords(figures), "the CSV reads back otherwise", csv);
    // The summary's figures are the report's fields.
    const auto& estimates = tables[2].rows;
    for (std::size_t j = 0; j < 3; ++j) {
        Check(estimates[j][1] ==
                  relcalc::Unpadded(relcalc::FormatSci(figures.result.totalRate[j], 11)),
              "a rate not as printed", estimates[j][1]);
        Check(estimates[j][3] ==
                  relcalc::Unpadded(relcalc::FormatFixed(figures.result.probability[2 - j], 10, 9)),
              "a probability not as printed", estimates[j][3]);
    }
    const std::string json = relcalc::TablesJson(figures);
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\') ++i;
            if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (c == '{' || c == '[') ++depth;
        if (c == '}' || c == ']') --depth;
        Check(depth >= 0, "a bracket closed too often", json);
    }
    Check(depth == 0 && !inString, "the JSON is not closed", json);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    relcalc::SetLanguage(bytes.Next() % 2 ? "en" : "");
    relcalc::ElementCatalogue catalogue;
    relcalc::InitCatalogue(catalogue);
    for (int row = 1; row <= relcalc::ElementTypeCount; ++row) {
        relcalc::BeginEntry(catalogue, row);
        const int groups = bytes.Next() % 4;
        for (int g = 0; g < groups; ++g) {
            const auto n = static_cast<std::int16_t>(bytes.Next() << 8 | bytes.Next());
            const double top = relcalc::MaxLoadFactor(row);
            const double k = 0.1 + (top - 0.1) * bytes.Next() / 255;
            if (!relcalc::AddGroupCount(catalogue, row, n) || relcalc::IsFixedLoad(row) || n == 0)
                continue;
            relcalc::AddGroupLoad(catalogue, row, n, k);
        }
    }
    const auto Ts = static_cast<std::int16_t>(40 + bytes.Next() % 21);
    const auto Tp = static_cast<std::int16_t>(5 + bytes.Next() % 31);
    // From half an hour to 100000 hours, with fractions.
    const int t = bytes.Next() << 8 | bytes.Next();
    const double T = t == 0 ? 0.5 : 100000.0 * t / 65535;
    const relcalc::ReliabilityResult result = relcalc::ComputeReliability(catalogue, Ts, Tp, T);
    const relcalc::RunFigures figures{catalogue, result, Ts, Tp, T};
    CheckPicture(relcalc::plot::ReliabilityPlot(figures));
    CheckTables(figures);
    return 0;
}

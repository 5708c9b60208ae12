// The page's part below the window: the picture of n and Э against f for
// the texts of the last "Расчет" (the same module the desktop's --plot
// draws with) and the CSV of those texts and their results (the batch's
// writer, reading as the page's window reads). The page translates the
// picture's words with the program's catalogue and hands them in.
#include <emscripten/emscripten.h>

#include <string>
#include <vector>

#include "batch/row.h"
#include "form1/table.h"
#include "page_box.h"
#include "plot/curve.h"
#include "plot/picture.h"
#include "plot/words.h"
#include "web/glue/json_writer.h"

namespace {

std::string exchangeTexts;  // kept until the page has read them
std::string picture;
std::string csv;

// The six texts as the window's edit boxes hold them now, read as the
// computation reads them (never through the stack).
vibrosel::batch::Texts BoxTexts() {
    vibrosel::batch::Texts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = PageBoxText(static_cast<vibrosel::Input>(i));
    return texts;
}

// The words from the page, one a line, in the order of plot::Word.
vibrosel::plot::Words WordsOf(std::string_view lines) {
    vibrosel::plot::Words words = vibrosel::plot::SourceWords();
    for (std::size_t i = 0; i < words.size() && !lines.empty(); ++i) {
        const std::size_t end = lines.find('\n');
        words[i] = std::string(lines.substr(0, end));
        lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
    }
    return words;
}

}  // namespace

extern "C" {

// The sources the page translates: the picture's words (in their context)
// and the window's notice of an empty mass, as JSON.
EMSCRIPTEN_KEEPALIVE const char* vibrosel_exchange_texts() {
    web::JsonWriter json;
    json.BeginObject();
    json.Key("plotContext").String(vibrosel::plot::kContext);
    json.Key("plotWords").BeginArray();
    for (const std::string& word : vibrosel::plot::SourceWords())
        json.String(word);
    json.EndArray();
    json.Key("noticeContext").String(form1::kContext);
    json.Key("notice").String(form1::kEmptyMassNotice);
    json.EndObject();
    exchangeTexts = json.Text();
    return exchangeTexts.c_str();
}

// The picture for the six texts (with the page's separator) in the words
// given, one a line; empty where the computation stops before Э.
EMSCRIPTEN_KEEPALIVE const char* vibrosel_plot(const char* separator, const char* words) {
    picture.clear();
    const vibrosel::batch::Texts texts = BoxTexts();
    // Only the mass is checked for emptiness: the window shows the notice.
    if (!texts[0].empty()) {
        const vibrosel::plot::CurveOrFailure curve = vibrosel::plot::ComputeCurve(texts, separator);
        if (curve.curve) picture = vibrosel::plot::Picture(*curve.curve, WordsOf(words));
    }
    return picture.c_str();
}

// The CSV of the six texts and their results, as the window computed them.
EMSCRIPTEN_KEEPALIVE const char* vibrosel_csv(const char* separator, const char* notice) {
    vibrosel::batch::Reading reading{separator, notice, false};
    csv = vibrosel::batch::CsvOfOneRow(BoxTexts(), reading);
    return csv.c_str();
}

}  // extern "C"

// The browser page's side of termavik: hands the page the dialog templates
// (the same tables the desktop dialogs are built from) laid out in pixels for
// the page's dialog font, the defaults as the dialog loads them, and reads the
// dialog's fields in the order of the exchange table, with the same messages;
// an accepted record gives the nine result lines of the core, the picture of
// its temperatures and its figures as CSV. Figures from a link or kept by the
// browser are read by the same rules.
#include <emscripten/emscripten.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "batch/exportcsv.h"
#include "core/resultlines.h"
#include "core/results.h"
#include "core/sourcedata.h"
#include "plot/temperatureplot.h"
#include "rules/dialogscale.h"
#include "rules/textrules.h"
#include "tables/abouttemplate.h"
#include "tables/resource.h"
#include "tables/sourcedataexchange.h"
#include "tables/sourcedatatemplate.h"
#include "web/glue/json_writer.h"

namespace {

const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
            return "button";
        case ControlKind::DefPushButton:
            return "default";
        case ControlKind::AutoRadioButton:
            return "radio";
        case ControlKind::GroupBox:
            return "group";
        case ControlKind::Label:
            return "label";
        case ControlKind::Edit:
            return "edit";
        case ControlKind::Icon:
            return "icon";
    }
    return "";
}

// The id of the first button of the radio group a control belongs to, and
// its position there: a group runs from a radio button that starts a group
// (or follows no radio button) to the next control that is no radio button
// or starts a group, as the desktop dialog groups them.
struct RadioPlace {
    int group;
    int position;
};

std::map<int, RadioPlace> RadioPlaces(const DialogTemplate& tpl) {
    std::map<int, RadioPlace> places;
    int group = kNoControlId;
    int position = 0;
    bool inRadios = false;
    for (const DialogControl& c : tpl.controls) {
        if (c.kind != ControlKind::AutoRadioButton) {
            inRadios = false;
            continue;
        }
        if (!inRadios || (c.style & CS_GROUP)) {
            group = c.id;
            position = 0;
        }
        inRadios = true;
        places[c.id] = {group, position++};
    }
    return places;
}

void WriteRect(web::JsonWriter& json, const DialogPixels& p) {
    json.Key("x").Int(p.x).Key("y").Int(p.y).Key("width").Int(p.width).Key("height").Int(p.height);
}

// A field's text as loading puts it into its edit box.
std::string LoadedText(const ExchangeStep& step, const termavik::SourceData& record) {
    if (step.kind == ExchangeKind::Number) return FieldText(record.*step.number);
    return FieldText(record.*step.whole);
}

const ExchangeStep* StepOf(int id) {
    for (const ExchangeStep& step : SourceDataExchange())
        if (step.id == id) return &step;
    return nullptr;
}

void WriteTemplate(web::JsonWriter& json, const DialogTemplate& tpl, const DialogBaseUnits& units,
                   const termavik::SourceData* record) {
    const std::map<int, RadioPlace> radios = RadioPlaces(tpl);
    json.BeginObject();
    json.Key("id").Int(tpl.id).Key("caption").String(tpl.caption);
    // The catalogues' context of the texts, which the page translates; empty
    // for a template whose texts stay as they are.
    json.Key("context").String(tpl.textContext ? tpl.textContext : "");
    json.Key("fontFace").String(tpl.fontFace).Key("fontPointSize").Int(tpl.fontPointSize);
    json.Key("size").BeginObject();
    WriteRect(json, ScaleDialogRect(units, 0, 0, tpl.cx, tpl.cy));
    json.EndObject();
    json.Key("controls").BeginArray();
    for (const DialogControl& c : tpl.controls) {
        json.BeginObject().Key("kind").String(KindName(c.kind)).Key("id").Int(c.id);
        json.Key("text").String(c.text ? c.text : "");
        WriteRect(json, ScaleDialogRect(units, c.x, c.y, c.cx, c.cy));
        json.Key("tabStop").Bool(c.style & CS_TABSTOP).Key("group").Bool(c.style & CS_GROUP);
        json.Key("accessibleName").String(c.accessibleName ? c.accessibleName : "");
        if (const auto radio = radios.find(c.id); radio != radios.end()) {
            json.Key("radioGroup").Int(radio->second.group);
            json.Key("radioPosition").Int(radio->second.position);
            const ExchangeStep* step = record ? StepOf(radio->second.group) : nullptr;
            json.Key("checked").Bool(step && record->*step->whole == radio->second.position);
        }
        if (const ExchangeStep* step = record ? StepOf(c.id) : nullptr;
            step && c.kind == ControlKind::Edit)
            json.Key("value").String(LoadedText(*step, *record));
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

// The name of each field in a page's address ("#b=0.2&Lx=0.2&..."): the
// record's member without its prefix, by the control that feeds it.
const std::map<int, const char*> kFieldNames = {
    {IDC_B, "b"},
    {IDC_CASE_LX, "Lx"},
    {IDC_CASE_LY, "Ly"},
    {IDC_CASE_LZ, "Lz"},
    {IDC_NBOARDS, "nBoards"},
    {IDC_P, "P"},
    {IDC_BOARD_LX, "lx"},
    {IDC_BOARD_LY, "ly"},
    {IDC_BOARD_THICKNESS, "boardThickness"},
    {IDC_CASE_THICKNESS, "caseThickness"},
    {IDC_CASE_SEALED, "caseType"},
    {IDC_VG1, "Vg1"},
    {IDC_VG2, "Vg2"},
    {IDC_VGN, "Vgn"},
    {IDC_LAYOUT_CHASSIS, "layout"},
    {IDC_B0, "b0"},
    {IDC_HOLES_AREA, "holesArea"},
    {IDC_G, "g"},
    {IDC_TC, "tc"},
    {IDC_TDOP, "tdop"},
};

// The record the dialog loads: the defaults the view writes, then the
// figures last accepted, when the page opens the dialog again.
termavik::SourceData current = termavik::DefaultSourceData();

// What the page's controls hold when "Расчет" is pressed.
std::map<int, std::string> fieldTexts;
std::map<int, int> radioPositions;  // by the id that starts the group; -1 for none
std::string answer;                 // kept until the page has read it
// The picture's words in the page's language, by their place in PlotWords().
std::vector<std::string> plotWords;

// Reads the fields into the record in the exchange order; the message of the
// first refused field, with its id, or nothing when all are accepted.
struct Refusal {
    int id;
    std::string message;
};

// A text field into the record by its step's grammar and bounds: the message
// that refuses it, or nothing.
std::optional<std::string> ReadText(const ExchangeStep& step, const std::string& text,
                                    termavik::SourceData& record) {
    if (step.kind == ExchangeKind::Number)
        return ReadField(text, record.*step.number, step.min, step.max);
    return ReadField(text, record.*step.whole, static_cast<std::int32_t>(step.min),
                     static_cast<std::int32_t>(step.max));
}

std::optional<Refusal> ReadFields(termavik::SourceData& record) {
    for (const ExchangeStep& step : SourceDataExchange()) {
        if (step.kind == ExchangeKind::Radio) {
            const auto selected = radioPositions.find(step.id);
            record.*step.whole = selected == radioPositions.end() ? -1 : selected->second;
        } else if (std::optional<std::string> refused =
                       ReadText(step, fieldTexts[step.id], record)) {
            return Refusal{step.id, *refused};
        }
    }
    return std::nullopt;
}

}  // namespace

extern "C" {

// The text whose advance in the dialog font gives its average character width.
EMSCRIPTEN_KEEPALIVE const char* termavik_width_sample() {
    return kAverageWidthSample;
}

// Both templates laid out for the dialog font in which the page measured the
// sample's advance and the font's height (in pixels), the input dialog loaded
// with the record: the defaults the view writes before it opens, the figures
// last accepted or those a link or the browser gave; and the fields' names.
EMSCRIPTEN_KEEPALIVE const char* termavik_templates(int sampleAdvance, int height) {
    const DialogBaseUnits units = BaseUnitsFrom(sampleAdvance, height);
    web::JsonWriter json;
    json.BeginObject();
    json.Key("baseUnits").BeginObject().Key("cx").Int(units.cx).Key("cy").Int(units.cy);
    json.EndObject();
    json.Key("sourceData");
    WriteTemplate(json, SourceDataTemplate(), units, &current);
    json.Key("about");
    WriteTemplate(json, AboutTemplate(), units, nullptr);
    // The fields in the exchange order, by the names an address gives them.
    json.Key("fields").BeginArray();
    for (const ExchangeStep& step : SourceDataExchange()) {
        const auto name = kFieldNames.find(step.id);
        json.BeginObject().Key("id").Int(step.id);
        json.Key("name").String(name == kFieldNames.end() ? "" : name->second).EndObject();
    }
    json.EndArray();
    json.EndObject();
    answer = json.Text();
    return answer.c_str();
}

// A field's text comes in pieces of bounded length, each with its length in
// bytes (a text may hold a NUL, which is no end of it), so that a text of any
// length reaches the reading whole and nothing of it goes onto the stack at
// once: the page hands over each piece from a buffer of its own size.
EMSCRIPTEN_KEEPALIVE void termavik_begin_text(int id) {
    fieldTexts[id].clear();
}

EMSCRIPTEN_KEEPALIVE void termavik_append_text(int id, const char* bytes, int length) {
    if (length > 0) fieldTexts[id].append(bytes, static_cast<std::size_t>(length));
}

EMSCRIPTEN_KEEPALIVE void termavik_set_radio(int group, int position) {
    radioPositions[group] = position;
}

// "Расчет": {"accepted":true,"lines":[...]} with the nine lines (x, y, text,
// label), or {"accepted":false,"id":...,"message":...} for the first refused
// field.
EMSCRIPTEN_KEEPALIVE const char* termavik_accept() {
    termavik::SourceData record = current;
    const std::optional<Refusal> refusal = ReadFields(record);
    if (!refusal) current = record;
    web::JsonWriter json;
    json.BeginObject();
    json.Key("accepted").Bool(!refusal);
    if (refusal) {
        json.Key("id").Int(refusal->id).Key("message").String(refusal->message);
    } else {
        // Each line with its label as the programs' own texts write it, which
        // the page translates as the desktop does.
        json.Key("labelContext").String(termavik::kResultLinesContext);
        json.Key("lines").BeginArray();
        const termavik::ResultLines lines =
            termavik::FormResultLines(termavik::ComputeResults(record));
        for (std::size_t k = 0; k < lines.size(); ++k) {
            json.BeginObject().Key("x").Int(lines[k].x).Key("y").Int(lines[k].y);
            json.Key("text").String(lines[k].text);
            json.Key("label").String(termavik::ResultLabels()[k]).EndObject();
        }
        json.EndArray();
    }
    json.EndObject();
    fieldTexts.clear();
    radioPositions.clear();
    answer = json.Text();
    return answer.c_str();
}

// The words of the picture, [{"context":...,"source":...}, ...], for the
// page to translate and hand back by their place.
EMSCRIPTEN_KEEPALIVE const char* termavik_plot_words() {
    web::JsonWriter json;
    json.BeginArray();
    for (const termavik::PlotWord& word : termavik::PlotWords())
        json.BeginObject()
            .Key("context")
            .String(word.context)
            .Key("source")
            .String(word.source)
            .EndObject();
    json.EndArray();
    answer = json.Text();
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE void termavik_set_plot_word(int index, const char* text) {
    if (index < 0) return;
    const auto place = static_cast<std::size_t>(index);
    if (plotWords.size() <= place) plotWords.resize(place + 1);
    plotWords[place] = text;
}

// The picture of the record last accepted, in the words the page handed
// over (the programs' own where it handed none).
EMSCRIPTEN_KEEPALIVE const char* termavik_plot() {
    const std::span<const termavik::PlotWord> words = termavik::PlotWords();
    const auto translate = [&](std::string_view context, std::string_view source) {
        for (std::size_t k = 0; k < words.size() && k < plotWords.size(); ++k)
            if (words[k].context == context && words[k].source == source && !plotWords[k].empty())
                return plotWords[k];
        return std::string(source);
    };
    answer = termavik::TemperaturePlot(current, termavik::ComputeResults(current), translate);
    return answer.c_str();
}

// The record last accepted and its results as CSV (header and one row).
EMSCRIPTEN_KEEPALIVE const char* termavik_csv() {
    answer = termavik::ExportCsv(current, termavik::ComputeResults(current));
    return answer.c_str();
}

// The figures the dialog loads, given field by field from outside the dialog
// (a link's address, what the page remembered): each text handed over with
// termavik_begin_text and termavik_append_text is read by the field's rules
// and bounds, a radio group's as the position of one of its buttons; a field
// that reads goes into the record, one that does not leaves it as it was.
// {"refused":[ids...]} names those left.
EMSCRIPTEN_KEEPALIVE const char* termavik_restore() {
    const std::map<int, RadioPlace> radios = RadioPlaces(SourceDataTemplate());
    std::vector<int> refused;
    for (const ExchangeStep& step : SourceDataExchange()) {
        const auto given = fieldTexts.find(step.id);
        if (given == fieldTexts.end()) continue;
        termavik::SourceData record = current;
        bool read = false;
        if (step.kind == ExchangeKind::Radio) {
            int buttons = 0;
            for (const auto& [id, place] : radios)
                buttons += place.group == step.id;
            const std::optional<std::int32_t> position = ParseInteger(given->second);
            read = position && *position >= 0 && *position < buttons;
            if (read) record.*step.whole = *position;
        } else {
            read = !ReadText(step, given->second, record);
        }
        if (read)
            current = record;
        else
            refused.push_back(step.id);
    }
    fieldTexts.clear();
    web::JsonWriter json;
    json.BeginObject().Key("refused").BeginArray();
    for (const int id : refused)
        json.Int(id);
    json.EndArray().EndObject();
    answer = json.Text();
    return answer.c_str();
}

// The dialog loads the defaults again, as on the first visit.
EMSCRIPTEN_KEEPALIVE void termavik_defaults() {
    current = termavik::DefaultSourceData();
}

}  // extern "C"

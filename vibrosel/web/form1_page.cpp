// The browser page's side of Form1: hands the page the window's tables (the
// same rows the desktop window is built from, with their texts as the
// sources of the program's catalogues, which the page translates) and runs
// "Расчет" on the same core, writing each result into its label the moment
// it is stored.
#include <emscripten/emscripten.h>

#include <optional>
#include <string>

#include "core/fixed4.h"
#include "core/isolation.h"
#include "form1/table.h"
#include "page_box.h"
#include "web/glue/json_writer.h"

namespace {

// What the page does with the command's output: a label's new text, the
// notice box, the error box. The page shows a box after the command returns;
// the labels are written before it, as the desktop writes them.
// A label gets its number and the source of its unit, which the page
// translates as the desktop does.
EM_JS(void, PageSetLabel, (const char* name, const char* number, const char* suffix),
      { Module.onLabel(UTF8ToString(name), UTF8ToString(number), UTF8ToString(suffix)); });
EM_JS(void, PageNotice, (const char* text), { Module.onNotice(UTF8ToString(text)); });
EM_JS(void, PageError, (const char* text), { Module.onError(UTF8ToString(text)); });

// The text of an edit box at the moment the computation reads it, as the
// desktop reads its edit boxes, in two steps: its size in UTF-8 bytes, then
// the bytes into a buffer of that size on the heap. A text of any length
// thus never passes through the stack, which would overflow (and corrupt the
// memory behind it) for texts of about a million characters.
EM_JS(int, PageTextBytes, (int input), {
    Module.textBeingRead = new TextEncoder().encode(Module.readInput(input));
    return Module.textBeingRead.length;
});
EM_JS(void, PageTakeText, (char* buffer), {
    HEAPU8.set(Module.textBeingRead, buffer);
    Module.textBeingRead = null;
});

// The desktop's title rule, for the executable "vibrosel": its name, the first
// letter as it is and every later one in lower case.
constexpr const char* kProgramTitle = "vibrosel";

void WriteBox(web::JsonWriter& json, const form1::Box& box) {
    json.Key("left").Int(box.left).Key("top").Int(box.top);
    json.Key("width").Int(box.width).Key("height").Int(box.height);
}

void WriteFont(web::JsonWriter& json, const form1::Font* font) {
    json.Key("font");
    if (!font) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("family").String(font->family).Key("pixelHeight").Int(font->pixelHeight);
    json.Key("bold").Bool(font->bold).Key("black").Bool(font->black);
    json.EndObject();
}

void WriteLabels(web::JsonWriter& json, std::span<const form1::LabelRow> rows) {
    json.BeginArray();
    for (const form1::LabelRow& row : rows) {
        json.BeginObject().Key("name").String(row.name);
        WriteBox(json, row.bounds);
        json.Key("caption").String(row.caption);
        WriteFont(json, row.font);
        json.Key("description").String(row.description ? row.description : "");
        json.Key("result").Bool(row.result.has_value());
        json.EndObject();
    }
    json.EndArray();
}

void WriteEdits(web::JsonWriter& json, std::string_view separator) {
    json.BeginArray();
    for (const form1::EditRow& row : form1::Edits()) {
        json.BeginObject().Key("name").String(row.name);
        WriteBox(json, row.bounds);
        json.Key("text").String(form1::Regional(row.text, separator));
        WriteFont(json, row.font);
        json.Key("accessibleName").String(row.accessibleName);
        json.Key("caption").String(row.caption);
        json.Key("input").Int(row.input ? static_cast<int>(*row.input) : -1);
        json.EndObject();
    }
    json.EndArray();
}

void WriteMenu(web::JsonWriter& json, const char* key, const form1::MenuRow& row) {
    json.Key(key).BeginObject().Key("name").String(row.name).Key("caption").String(row.caption);
    json.EndObject();
}

std::string Layout(std::string_view separator) {
    const form1::Window& window = form1::MainWindow();
    const form1::PanelRow& panel = form1::HeadingPanel();
    web::JsonWriter json;
    json.BeginObject();
    json.Key("title").String(kProgramTitle);
    json.Key("context").String(form1::kContext);
    json.Key("window").BeginObject();
    json.Key("name").String(window.name).Key("caption").String(window.caption);
    json.Key("clientWidth").Int(window.clientWidth).Key("clientHeight").Int(window.clientHeight);
    json.Key("red").Int(window.red).Key("green").Int(window.green).Key("blue").Int(window.blue);
    WriteFont(json, window.font);
    json.Key("menuName").String(window.menuName);
    json.EndObject();
    json.Key("panel").BeginObject().Key("name").String(panel.name);
    WriteBox(json, panel.bounds);
    json.Key("caption").String(panel.caption);
    WriteFont(json, panel.font);
    json.EndObject();
    json.Key("inputLabels");
    WriteLabels(json, form1::InputLabels());
    json.Key("edits");
    WriteEdits(json, separator);
    json.Key("resultLabels");
    WriteLabels(json, form1::ResultLabels());
    WriteMenu(json, "actionMenu", form1::ActionMenu());
    WriteMenu(json, "calculateItem", form1::CalculateItem());
    WriteMenu(json, "infoItem", form1::InfoItem());
    WriteMenu(json, "exitCommand", form1::ExitCommand());
    json.Key("infoText").String(form1::kInfoText);
    json.EndObject();
    return json.Text();
}

// Each result goes into its label, number and suffix, as soon as it is stored.
class LabelSink : public vibrosel::ResultSink {
  public:
    explicit LabelSink(std::string separator) : separator_(std::move(separator)) {}
    void Hand(vibrosel::Result which, vibrosel::Fixed4 value) override {
        for (const form1::LabelRow& row : form1::ResultLabels()) {
            if (row.result != which) continue;
            const std::string number = vibrosel::FormatFixed4(value, separator_);
            PageSetLabel(row.name, number.c_str(), row.suffix);
        }
    }

  private:
    std::string separator_;
};

// The computation's figures, each read from its edit box in the page when
// the computation needs it.
class PageSource : public vibrosel::InputSource {
  public:
    std::string Read(vibrosel::Input which) override { return PageBoxText(which); }
};

std::string layoutText;  // kept until the page has read it
std::string infoText;    // the same

}  // namespace

std::string PageBoxText(vibrosel::Input which) {
    std::string text(static_cast<std::size_t>(PageTextBytes(static_cast<int>(which))), '\0');
    PageTakeText(text.data());
    return text;
}

extern "C" {

// The window's tables as JSON, with the default texts in the page's separator.
EMSCRIPTEN_KEEPALIVE const char* vibrosel_layout(const char* separator) {
    layoutText = Layout(separator);
    return layoutText.c_str();
}

// What "Инфо" shows, from the page's translation of the layout's infoText.
EMSCRIPTEN_KEEPALIVE const char* vibrosel_info(const char* text, const char* separator) {
    infoText = form1::InfoText(text, separator, VIBROSEL_VERSION);
    return infoText.c_str();
}

// "Расчет" on the texts of the page's edit boxes (read through the page's
// readInput(input), with input the index of m, Y1, Y3, Kz, f, a): the notice
// for an empty mass (its source text, which the page translates), else the
// computation, whose results go to the labels one by one and whose failure,
// if any, to the error box with a full stop added, in English in every
// language.
EMSCRIPTEN_KEEPALIVE void vibrosel_calculate(const char* separator) {
    PageSource source;
    // Only the mass is checked for emptiness; blanks are not empty.
    if (source.Read(vibrosel::Input::m).empty()) {
        PageNotice(form1::kEmptyMassNotice);
        return;
    }
    LabelSink sink(separator);
    const std::optional<vibrosel::Failure> failure =
        vibrosel::ComputeIsolation(source, sink, separator);
    if (failure) PageError((failure->message + ".").c_str());
}

}  // extern "C"

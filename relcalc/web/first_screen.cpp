// Made at build time, run under node: the first screen relcalc shows (its
// first help page, where it waits for Enter) in each of its languages, as
// the script first-screen.js beside the page. The page draws it at once,
// before its WebAssembly has started, and the program then shows the same
// screen. The screen comes from the same dialogue, run on a backend that
// stops at the first key read.
//
//   first-screen.js: window.relcalcFirstScreens = {LANGUAGE: {rows, column, row}}
//
// LANGUAGE is "" for the program's own texts or a catalogue's code; rows
// holds the 25 rows, each a list of runs [attribute, text] of cells of one
// attribute (background << 4 | foreground), text in UTF-8; column and row
// are the cursor's, from 1.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "core/texts.h"
#include "dialogue/program.h"
#include "screen/console.h"
#include "web/glue/json_writer.h"

namespace relcalc {
namespace {

struct FirstKey : std::exception {};

// Keeps the screen as it stands at the first key read, and ends the run there.
class FirstScreenBackend : public Backend {
  public:
    Key ReadKey(const Screen& screen) override {
        screen_ = screen;
        throw FirstKey{};
    }
    const Screen& screen() const { return screen_; }

  private:
    Screen screen_;
};

// Targets the run never reaches: it stops before its first answer.
OpenedSink Unreached() {
    std::terminate();
}

Screen FirstScreen(std::string_view language) {
    SetLanguage(language);
    FirstScreenBackend backend;
    Console console(backend);
    const OutputTargets targets{
        [](Console&, std::string_view, const std::string&) { return Unreached(); },
        [](Console&, const std::string&) { return Unreached(); },
        [](Console&, const std::string&) { return Unreached(); },
    };
    try {
        RunProgram(console, Today, targets);
    } catch (const FirstKey&) {
        return backend.screen();
    }
    std::terminate();  // the dialogue always asks before it ends
}

void WriteScreen(web::JsonWriter& json, const Screen& screen) {
    json.BeginObject().Key("rows").BeginArray();
    for (int row = 1; row <= Screen::kRows; ++row) {
        json.BeginArray();
        int column = 1;
        while (column <= Screen::kColumns) {
            const std::uint8_t attr = screen.At(column, row).attr;
            std::string cp866;
            for (; column <= Screen::kColumns && screen.At(column, row).attr == attr; ++column)
                cp866 += static_cast<char>(screen.At(column, row).ch);
            json.BeginArray().Int(attr).String(Cp866ToUtf8(cp866)).EndArray();
        }
        json.EndArray();
    }
    json.EndArray().Key("column").Int(screen.Column()).Key("row").Int(screen.Row()).EndObject();
}

}  // namespace
}  // namespace relcalc

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: first_screen OUTPUT.js\n");
        return 2;
    }
    std::vector<std::string> languages{""};
    for (const suite::Catalogue& catalogue : relcalc::Catalogues())
        languages.emplace_back(catalogue.language);
    web::JsonWriter json;
    json.BeginObject();
    for (const std::string& language : languages) {
        json.Key(language);
        relcalc::WriteScreen(json, relcalc::FirstScreen(language));
    }
    json.EndObject();
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    const std::string text =
        "// Made at build time by relcalc/web/first_screen.cpp; do not edit.\n"
        "window.relcalcFirstScreens = " +
        json.Text() + ";\n";
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (std::fclose(out) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}

#include "web/browser_targets.h"

#include <emscripten.h>

#include <memory>
#include <string>

#include "core/cp866.h"

// The page's side (relcalc/web/page.js) is Module.relcalcPage. Texts are
// UTF-8 strings; the file's own bytes go as they are.
EM_JS(void, relcalc_page_file, (const char* name, const char* bytes, int size, const char* utf8), {
    Module.relcalcPage.file(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size),
                            UTF8ToString(utf8));
});
EM_JS(void, relcalc_page_standard_output, (const char* utf8),
      { Module.relcalcPage.standardOutput(UTF8ToString(utf8)); });
EM_JS(void, relcalc_page_print, (const char* utf8),
      { Module.relcalcPage.print(UTF8ToString(utf8)); });

namespace relcalc {
namespace {

enum class Target { File, StandardOutput, Printer };

// Collects the lines; a file and a print job are handed to the page whole
// when closed, the standard output line by line as it is written.
class PageSink : public OutputSink {
  public:
    PageSink(Target target, std::string name) : target_(target), name_(std::move(name)) {}

    std::optional<RuntimeError> WriteLine(std::string_view cp866) override {
        std::string line(cp866);
        line += "\r\n";
        if (target_ == Target::StandardOutput) {
            relcalc_page_standard_output(Cp866ToUtf8(line).c_str());
        } else {
            bytes_ += line;
        }
        return std::nullopt;
    }

    std::optional<RuntimeError> Close() override {
        const std::string utf8 = Cp866ToUtf8(bytes_);
        if (target_ == Target::File) {
            relcalc_page_file(Cp866ToUtf8(name_).c_str(), bytes_.data(),
                              static_cast<int>(bytes_.size()), utf8.c_str());
        } else if (target_ == Target::Printer) {
            relcalc_page_print(utf8.c_str());
        }
        return std::nullopt;
    }

  private:
    Target target_;
    std::string name_;  // CP866, as typed
    std::string bytes_;
};

OpenedSink Opened(Target target, std::string name = {}) {
    return {std::make_unique<PageSink>(target, std::move(name)), std::nullopt};
}

}  // namespace

const OutputTargets& BrowserTargets() {
    static const OutputTargets targets{
        [](Console&, std::string_view name, const std::string&) {
            return Opened(Target::File, std::string(name));
        },
        [](Console&, const std::string&) { return Opened(Target::StandardOutput); },
        [](Console&, const std::string&) { return Opened(Target::Printer); },
    };
    return targets;
}

}  // namespace relcalc

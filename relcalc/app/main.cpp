// relcalc: the reliability of a radio-electronic unit from the numbers and
// load factors of its elements, on an 80x25 text console.

#include <string_view>

#include "app/system_targets.h"
#include "app/usage.h"
#include "core/texts.h"
#include "dialogue/program.h"
#include "screen/standard_error.h"
#include "suite/language.h"
#include "suite/languages.h"
#include "terminal/run_console.h"

namespace {

// The menu entry's terminal window ends with this option's line, so that
// the window's last line is in the program's language too.
constexpr std::string_view kClosingPrompt = "--closing-prompt";

int KnownOptions(std::string_view option) {
    return option == kClosingPrompt ? 0 : -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const auto status = suite::AnswerInfoOptions(relcalc::kUsage, argc, argv, KnownOptions))
        return *status;
    const bool closingPrompt = argc == 2 && argv[1] == kClosingPrompt;
    if (argc > 1 && !closingPrompt)
        return suite::UsageError(relcalc::kUsage, "unexpected argument", argv[1]);
    // Read from the environment alone: no locale is loaded, so none need be
    // generated on the machine, and the figures stay those of the C locale.
    relcalc::SetLanguage(suite::ChooseLanguage(suite::MessageEnvironment::FromProcess(),
                                               suite::kCatalogueLanguages));
    if (closingPrompt) {
        relcalc::WriteStandardError(relcalc::Tr(relcalc::TextId::kClosingPrompt));
        return 0;
    }
    return relcalc::RunConsole([](relcalc::Console& console) {
        return relcalc::RunProgram(console, relcalc::Today, relcalc::SystemTargets());
    });
}

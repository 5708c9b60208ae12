// relcalc: the reliability of a radio-electronic unit from the numbers and
// load factors of its elements, on an 80x25 text console.

#include "app/system_targets.h"
#include "app/usage.h"
#include "core/texts.h"
#include "dialogue/program.h"
#include "suite/language.h"
#include "suite/languages.h"
#include "terminal/run_console.h"

int main(int argc, char* argv[]) {
    if (const auto status = suite::AnswerInfoOptions(relcalc::kUsage, argc, argv)) return *status;
    if (argc > 1) return suite::UsageError(relcalc::kUsage, "unexpected argument", argv[1]);
    // Read from the environment alone: no locale is loaded, so none need be
    // generated on the machine, and the figures stay those of the C locale.
    relcalc::SetLanguage(suite::ChooseLanguage(suite::MessageEnvironment::FromProcess(),
                                               suite::kCatalogueLanguages));
    return relcalc::RunConsole([](relcalc::Console& console) {
        return relcalc::RunProgram(console, relcalc::Today, relcalc::SystemTargets());
    });
}

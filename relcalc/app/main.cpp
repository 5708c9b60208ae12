// relcalc: the reliability of a radio-electronic unit from the numbers and
// load factors of its elements, on an 80x25 text console.

#include <unistd.h>

#include <string_view>

#include "app/result_files.h"
#include "app/system_targets.h"
#include "app/usage.h"
#include "core/cp866.h"
#include "core/texts.h"
#include "dialogue/program.h"
#include "screen/standard_error.h"
#include "suite/language.h"
#include "suite/languages.h"
#include "terminal/run_console.h"

namespace {

// A scripted run that also writes its results (--csv, --json, --plot): the
// files the run writes itself are noted, so that no result replaces one.
int RunWithResults(relcalc::Console& console, const std::vector<relcalc::ResultRequest>& results) {
    relcalc::WrittenFiles written;
    const relcalc::OutputTargets& system = relcalc::SystemTargets();
    const relcalc::OutputTargets targets{
        [&](relcalc::Console& c, std::string_view name, const std::string& location) {
            relcalc::OpenedSink opened = system.named(c, name, location);
            if (opened.sink) written.Add(relcalc::Cp866ToUtf8(name));
            return opened;
        },
        system.standard, system.printer};
    return relcalc::RunProgram(console, relcalc::Today, targets,
                               [&](relcalc::Console& c, const relcalc::RunFigures& figures) {
                                   return relcalc::WriteResults(c, figures, results, written);
                               });
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const auto status =
            suite::AnswerInfoOptions(relcalc::kUsage, argc, argv, relcalc::OptionValues))
        return *status;
    relcalc::CommandLine commandLine;
    if (const auto status = relcalc::ReadCommandLine(relcalc::kUsage, argc, argv, commandLine))
        return *status;
    const auto& results = commandLine.results;
    // The results are scripted mode's: the terminal's dialogue stays as it is.
    if (!results.empty() && ::isatty(STDIN_FILENO))
        return suite::UsageError(
            relcalc::kUsage,
            "writes results in scripted mode only (the answers from a file or a "
            "pipe, not the terminal):",
            argv[1]);
    if (const auto status = relcalc::CheckResultTargets(results)) return *status;
    // Read from the environment alone: no locale is loaded, so none need be
    // generated on the machine, and the figures stay those of the C locale.
    relcalc::SetLanguage(suite::ChooseLanguage(suite::MessageEnvironment::FromProcess(),
                                               suite::kCatalogueLanguages));
    if (commandLine.closingPrompt) {
        relcalc::WriteStandardError(relcalc::Tr(relcalc::TextId::kClosingPrompt));
        return 0;
    }
    if (!results.empty()) {
        return relcalc::RunConsole(
            [&](relcalc::Console& console) { return RunWithResults(console, results); });
    }
    return relcalc::RunConsole([](relcalc::Console& console) {
        return relcalc::RunProgram(console, relcalc::Today, relcalc::SystemTargets());
    });
}

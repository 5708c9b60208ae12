// relcalc in a web page: the program's whole run (the same dialogue, reading
// rules, computation and report) on the browser backend and targets. The
// page chooses the language with relcalc_set_language (the code of the
// page's, suiteLanguage.current: "" for the program's own texts, "en"),
// starts a run with ccall("relcalc_run", ..., {async: true}) and gets its
// exit status: 0, a run-time error's number, or 255 after Ctrl-C. A run
// started with replay 1 first takes its answers from the file the page
// holds, as scripted input; relcalc_answers gives the answers of the run so
// far in that form.
//
// Once a run has written its report and ended, its results go to the page as
// the event "relcalc-results" on the document (detail: svg, the picture of
// relcalc/plot, and csv, the tables of relcalc/export, both UTF-8 in the
// run's language); "relcalc-run-started" comes at the start of every run.
// The page's figures.js shows them below the screen.

#include <emscripten.h>

#include <cstdint>
#include <optional>

#include "core/texts.h"
#include "dialogue/program.h"
#include "export/tables.h"
#include "plot/reliability_plot.h"
#include "screen/session.h"
#include "web/browser_backend.h"
#include "web/browser_targets.h"

EM_JS(void, relcalc_page_run_started, (),
      { document.dispatchEvent(new CustomEvent("relcalc-run-started")); });
EM_JS(void, relcalc_page_results, (const char* svg, const char* csv), {
    const detail = {svg : UTF8ToString(svg), csv : UTF8ToString(csv)};
    document.dispatchEvent(new CustomEvent("relcalc-results", {detail}));
});

// The same catalogues as the desktop program's, compiled in; a language
// without one gives the program's own texts.
extern "C" EMSCRIPTEN_KEEPALIVE void relcalc_set_language(const char* language) {
    relcalc::SetLanguage(language ? language : "");
}

namespace {

// A run's figures, kept once its report is written. The picture and the
// tables are made from them after the run has left the dialogue: the code
// that may wait for the page's keys is rewritten by ASYNCIFY to about twice
// its size, and what the run calls through its hook would count as such.
struct KeptRun {
    relcalc::ElementCatalogue catalogue;
    relcalc::ReliabilityResult result;
    std::int16_t Ts = 0;
    std::int16_t Tp = 0;
    double T = 0;
};

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int relcalc_run(int replay) {
    relcalc_page_run_started();
    std::optional<KeptRun> kept;
    relcalc::BrowserBackend backend(replay != 0);
    const int status = relcalc::RunOnBackend(backend, [&kept](relcalc::Console& console) {
        return relcalc::RunProgram(console, relcalc::Today, relcalc::BrowserTargets(),
                                   [&kept](relcalc::Console&, const relcalc::RunFigures& figures) {
                                       kept = KeptRun{figures.catalogue, figures.result, figures.Ts,
                                                      figures.Tp, figures.T};
                                       return 0;
                                   });
    });
    if (kept) {
        const relcalc::RunFigures figures{kept->catalogue, kept->result, kept->Ts, kept->Tp,
                                          kept->T};
        relcalc_page_results(relcalc::plot::ReliabilityPlot(figures).c_str(),
                             relcalc::TablesCsv(figures).c_str());
    }
    return status;
}

// UTF-8, valid until the next run starts or takes an answer.
extern "C" EMSCRIPTEN_KEEPALIVE const char* relcalc_answers() {
    return relcalc::RunAnswers().c_str();
}

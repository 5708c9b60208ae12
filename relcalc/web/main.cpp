// relcalc in a web page: the program's whole run (the same dialogue, reading
// rules, computation and report) on the browser backend and targets. The
// page chooses the language with relcalc_set_language (the code of the
// page's, suiteLanguage.current: "" for the program's own texts, "en"),
// starts a run with ccall("relcalc_run", ..., {async: true}) and gets its
// exit status: 0, a run-time error's number, or 255 after Ctrl-C. A run
// started with replay 1 first takes its answers from the file the page
// holds, as scripted input; relcalc_answers gives the answers of the run so
// far in that form.

#include <emscripten.h>

#include "core/texts.h"
#include "dialogue/program.h"
#include "screen/session.h"
#include "web/browser_backend.h"
#include "web/browser_targets.h"

// The same catalogues as the desktop program's, compiled in; a language
// without one gives the program's own texts.
extern "C" EMSCRIPTEN_KEEPALIVE void relcalc_set_language(const char* language) {
    relcalc::SetLanguage(language ? language : "");
}

extern "C" EMSCRIPTEN_KEEPALIVE int relcalc_run(int replay) {
    relcalc::BrowserBackend backend(replay != 0);
    return relcalc::RunOnBackend(backend, [](relcalc::Console& console) {
        return relcalc::RunProgram(console, relcalc::Today, relcalc::BrowserTargets());
    });
}

// UTF-8, valid until the next run starts or takes an answer.
extern "C" EMSCRIPTEN_KEEPALIVE const char* relcalc_answers() {
    return relcalc::RunAnswers().c_str();
}

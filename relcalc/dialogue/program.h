#pragma once

// The whole run of relcalc on a console: the dialogue, the computation and
// the report, ending in the exit status.

#include <functional>

#include "core/figures.h"
#include "dialogue/report.h"

namespace relcalc {

class Console;

// What a front end adds once the report is written and closed: the run's
// results leave the program as data or as a picture. Its status ends the
// run.
using AfterReport = std::function<int(Console&, const RunFigures&)>;

// Returns 0 after the report was written and closed, or the number of the
// run-time error that ended the run; with `afterReport`, what that returns
// once the report is written (it is not called when the run ends otherwise).
// `today` is asked for the date when the report is written, so that tests
// can fix it; `targets` opens the help file and the report.
int RunProgram(Console& console, ReportDate (*today)(), const OutputTargets& targets,
               const AfterReport& afterReport = {});

}  // namespace relcalc

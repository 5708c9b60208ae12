#pragma once

// The whole run of relcalc on a console: the dialogue, the computation and
// the report, ending in the exit status.

#include "dialogue/report.h"

namespace relcalc {

class Console;

// Returns 0 after the report was written and closed, or the number of the
// run-time error that ended the run. `today` is asked for the date when the
// report is written, so that tests can fix it; `targets` opens the help file
// and the report.
int RunProgram(Console& console, ReportDate (*today)(), const OutputTargets& targets);

}  // namespace relcalc

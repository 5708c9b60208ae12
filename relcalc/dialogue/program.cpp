/*
 * Runs the stages in a fixed order on one console: dialogue, computation, choice of output,
 * report, then the optional extra step. What the dialogue collected feeds the later stages, and
 * the first failure returned ends the run with the status ReportRuntimeError gives.
 */
#include "dialogue/program.h"

#include "core/reliability.h"
#include "dialogue/dialogue.h"
#include "dialogue/helptext.h"
#include "dialogue/report.h"

namespace relcalc {

int RunProgram(Console& console, ReportDate (*today)(), const OutputTargets& targets,
               const AfterReport& afterReport) {
    DialogueOutcome dialogue = RunDialogue(console, targets);
    if (dialogue.failure) return ReportRuntimeError(console, *dialogue.failure);
    DialogueValues& values = dialogue.values;

    const ReliabilityResult result =
        ComputeReliability(values.catalogue, values.Ts, values.Tp, values.T);

    // The computation gets no console, so this question appears where the dialogue left the
    // cursor.
    OpenedSink report = AskOutputDevice(console, values.fileName, targets);
    if (!report.sink) return ReportRuntimeError(console, *report.failure);
    const ReportData data{TitleLine(),      values.performer, values.Ts, values.Tp,
                          values.catalogue, result,           today()};
    if (auto failure = WriteReport(*report.sink, data))
        return ReportRuntimeError(console, *failure);
    if (afterReport)
        return afterReport(console,
                           RunFigures{values.catalogue, result, values.Ts, values.Tp, values.T});
    return 0;
}

}  // namespace relcalc

#pragma once

// The console dialogue: the help pages and the offer to save them, the
// user's name, the entry table with the entry of every element type, the
// corrections, the working conditions, and after the computation the output
// device of the report.

#include <cstdint>
#include <optional>
#include <string>

#include "core/catalogue.h"
#include "dialogue/output_sink.h"
#include "dialogue/runtime_error.h"

namespace relcalc {

class Console;

// What the dialogue collects; every text is CP866.
struct DialogueValues {
    ElementCatalogue catalogue;
    std::string performer;  // at most 80 characters
    std::string fileName;   // at most 14 characters; the report reuses it
    std::int16_t Ts = 0;    // 40 to 60
    std::int16_t Tp = 0;    // 5 to 35
    double T = 0;           // above 0, at most 100000
};

struct DialogueOutcome {
    DialogueValues values;
    std::optional<RuntimeError> failure;  // the help file could not be written
};

// The whole sequence, start-up to the last valid answer (the cursor then
// stands at (1, 20)). The reads may throw Interrupted or InputEnded.
DialogueOutcome RunDialogue(Console& console, const OutputTargets& targets);

// The steps, in the order RunDialogue runs them.

// Title and the three help pages, repeated on request; true when the user
// asks for the text to be saved.
bool ShowHelp(Console& console);
// Asks for a file name and writes the 58 help lines there (an empty name:
// the standard output).
std::optional<RuntimeError> SaveHelpText(Console& console, std::string& fileName,
                                         const OutputTargets& targets);
std::string AskPerformer(Console& console);
void DrawEntryTable(Console& console, const ElementCatalogue& catalogue);
// The name prompt of catalogue row r on screen row 20 or 21; it ends on row 21.
void PromptLine(Console& console, const ElementCatalogue& catalogue, int r, int row);
// The entry of catalogue row r from scratch, group by group.
void EnterType(Console& console, ElementCatalogue& catalogue, int r);
void CorrectEntries(Console& console, ElementCatalogue& catalogue);
void AskConditions(Console& console, DialogueValues& values);
// After the computation: asks for the output device at the cursor and opens
// the report on it: 1 the printer, 2 a file whose name is read into fileName
// (cut to 14 characters; empty for the standard output), any other whole
// number the standard output. An answer that is not a whole number is asked
// again.
OpenedSink AskOutputDevice(Console& console, std::string& fileName, const OutputTargets& targets);

}  // namespace relcalc

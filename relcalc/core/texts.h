#pragma once

// Every text relcalc shows, prints or writes, by name. The code holds each
// as its own Russian text, in CP866: that is what a catalogue translates
// from (relcalc/i18n/<language>.po, compiled in) and what the program says
// where no catalogue applies. The language is chosen once at start, and
// every text is then looked up once, so that using a text costs an index
// whatever the language.
//
// The one list of texts is also what the tests hold the catalogues
// against: every text here translated in every catalogue, and nothing else
// there.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "suite/catalogue.h"

namespace relcalc {

enum class TextId : std::uint8_t {
    // The title of every screen, report and help file; the head of the
    // entry table (the report's adds a column); the three help pages, their
    // lines joined by line feeds.
    kTitle,
    kTableHead,
    kHelpPage1,
    kHelpPage2,
    kHelpPage3,
    // The questions after the help pages.
    kAgainQuestion,
    kSaveQuestion,
    kFileNameQuestion,
    kPerformerQuestion,
    // The names of the element types, rows 1 to 11 (TypeName).
    kTypeName1,
    kTypeName2,
    kTypeName3,
    kTypeName4,
    kTypeName5,
    kTypeName6,
    kTypeName7,
    kTypeName8,
    kTypeName9,
    kTypeName10,
    kTypeName11,
    // The entry of the types, the corrections and the working conditions.
    kGroupCountQuestion,
    kGroupCountHint,
    kGroupLoadQuestion,
    kCorrectQuestion,
    kRowQuestion,
    kCountQuestion,
    kTsQuestion,
    kTpQuestion,
    kTQuestion,
    // The output device.
    kDeviceQuestion,
    kPrinterChoice,
    kFileChoice,
    // The report's own texts.
    kPerformerLabel,
    kResultsHead,
    kFailureRateColumn,
    kTotalsTitle,
    kTotalsTs,
    kTotalsTp,
    kTotalsHead,
    kEndless,
    kTimeTitle,
    kTimeHead,
    // The terminal's messages: one too small (%1 its size, %2 the least),
    // what to do then, and one whose modes cannot be set.
    kTooSmall,
    kTooSmallWhatToDo,
    kUnusableTerminal,
    // The last line of the menu entry's terminal window (relcalc
    // --closing-prompt).
    kClosingPrompt,
    // The picture of the results (relcalc/plot): its title for screen
    // readers, the titles of its three panels, the axes, the unit of the
    // figures in its legend, and the note of a unit without elements.
    kPlotTitle,
    kPlotCurvesTitle,
    kPlotTableTitle,
    kPlotSharesTitle,
    kPlotHours,
    kPlotThousandHours,
    kPlotMillionHours,
    kPlotHourUnit,
    kPlotShareAxis,
    kPlotNoElements,
    kCount
};

inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::kCount);

// The name of catalogue row r (1 to 11).
constexpr TextId TypeName(int row) {
    return static_cast<TextId>(static_cast<int>(TextId::kTypeName1) + row - 1);
}

// The text as the code holds it, CP866.
std::string_view SourceText(TextId id);

// The text in the chosen language, CP866.
std::string_view Tr(TextId id);

// Chooses the language by the code of its catalogue ("en"); an empty code,
// or one without a catalogue, gives the texts as the code holds them.
void SetLanguage(std::string_view language);
// The same with any catalogue (a test makes its own); nullptr for the texts
// as the code holds them. The catalogue must outlive its use.
void SetCatalogue(const suite::Catalogue* catalogue);
// The catalogue in use, or nullptr.
const suite::Catalogue* ChosenCatalogue();
// Changes whenever the language is chosen, so that what is put together
// from the texts and kept can be put together again.
unsigned LanguageSerial();

// The catalogues built in: one for each language of i18n/LINGUAS, made
// from relcalc/i18n/<code>.po with every text in CP866.
std::span<const suite::Catalogue> Catalogues();

}  // namespace relcalc

#include "dialogue/dialogue.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "core/fields.h"
#include "core/texts.h"
#include "dialogue/helptext.h"
#include "dialogue/output_sink.h"
#include "dialogue/text_layout.h"
#include "screen/console.h"

namespace relcalc {
namespace {

// Where the dialogue writes on the 80 x 25 screen (column, row from 1).
constexpr int kTitleRow = 2;  // the title, the first and third help page, the name question
constexpr int kSecondHelpPageRow = 5;
constexpr int kTableTopRow = 4;     // the entry table's first rule
constexpr int kTableRowOfType = 6;  // catalogue row r is on screen row r + 6
constexpr int kCountColumn = 38;    // the running count of a type
constexpr int kLoadColumn = 45;     // its running mean load factor
constexpr int kQuestionRow = 19;    // the questions below the table
constexpr int kPromptRow = 20;      // a type's name prompt, one or two rows below
constexpr int kLastPromptRow = 21;
constexpr int kCorrectKeyColumn = 21;  // where the key answering the correction question is awaited
constexpr int kHelpQuestionIndent = 20;  // "view again?"; the save question is 3 further
constexpr int kSaveQuestionIndent = 23;
constexpr int kHelpFileNameIndent = 25;  // the help file's name question, and the user's name
constexpr int kPerformerQuestionWidth = 63;

// The longest file name taken; the rest of the line is dropped.
constexpr std::size_t kFileNameLength = 14;
constexpr std::size_t kPerformerLength = 80;

// The answers 1 and 2 of the device question; any other number is the
// standard output.
constexpr std::int16_t kPrinterAnswer = 1;
constexpr std::int16_t kFileAnswer = 2;

// A range a question shows in its text, "(40-60)", and the check of its
// answer: from `least` (or above it, when the range is open there) to
// `high`, both included otherwise.
struct AnswerRange {
    double shownLow;
    double high;
    double least;
    bool openBelow;
    int decimals;  // of the figures as shown

    bool Accepts(double value) const {
        return (openBelow ? value > least : value >= least) && value <= high;
    }
    std::string Text() const { return "(" + Figure(shownLow) + "-" + Figure(high) + ")"; }
    std::string Figure(double value) const {
        if (decimals == 0) return FormatInt(static_cast<long long>(value), 1);
        return FormatFixed(value, 1, decimals);
    }
};

// The ranges of the questions that show theirs; the load factor's high end
// depends on the type (MaxLoadFactor).
constexpr AnswerRange kTsRange{40, 60, 40, false, 0};
constexpr AnswerRange kTpRange{5, 35, 5, false, 0};
// Half an hour is a valid time: the check's lower limit is above 0, not the
// 1 the question shows.
constexpr AnswerRange kTRange{1, 100000, 0, true, 0};
constexpr AnswerRange kRowRange{1, ElementTypeCount, 1, false, 0};
constexpr double kLeastLoadFactor = 0.1;

AnswerRange LoadRange(int r) {
    return {kLeastLoadFactor, MaxLoadFactor(r), kLeastLoadFactor, false, 1};
}

bool IsYes(std::uint8_t key) {
    return key == 'Y' || key == 'y';
}

// Help lines first to last (1-based) at the cursor, then the wait for Enter.
void ShowHelpLines(Console& console, int firstLine, int lastLine) {
    const auto lines = HelpText();
    for (int line = firstLine; line <= lastLine; ++line)
        console.WriteLine(3, lines[static_cast<std::size_t>(line - 1)]);
    // Waits for Enter; anything typed on that line is ignored.
    console.SkipLine();
}

// The name of catalogue row r as the screens show it.
std::string_view ShownName(const ElementCatalogue& catalogue, int r) {
    return NameBeforeStop(CatalogueRow(catalogue, r).name);
}

// The running figures of a type in its table row; not even formatted where
// nobody sees the screen (scripted mode), which for a long entry is most of
// the cost of each group.
void WriteRunningCount(Console& console, const ElementType& type, int y, bool clearRow = false) {
    if (!console.Drawn()) return;
    console.MoveTo(kCountColumn, y);
    if (clearRow) console.ClearToEndOfRow();
    console.Write(FormatInt(type.count, 5));
}

void WriteRunningLoad(Console& console, double loadFactor, int y) {
    if (!console.Drawn()) return;
    console.MoveTo(kLoadColumn, y);
    console.Write(FormatFixed(loadFactor, 5, 2));
}

std::int16_t AskGroupCount(Console& console, ElementCatalogue& catalogue, int r) {
    for (;;) {
        console.MoveTo(1, kQuestionRow);
        console.WriteLine(Tr(TextId::kGroupCountQuestion));
        console.Write(Tr(TextId::kGroupCountHint));
        PromptLine(console, catalogue, r, kLastPromptRow);
        const auto n = console.ReadInteger();
        // A group that would take the count beyond 16 bits is refused like a bad token.
        if (n && AddGroupCount(catalogue, r, *n)) return *n;
    }
}

// The load question of catalogue row r, put together once per type (and
// language).
const std::string& LoadQuestion(int r) {
    static std::array<std::string, ElementTypeCount> questions;
    static unsigned madeFor = 0;  // the questions start empty, and are made when asked
    if (madeFor != LanguageSerial()) {
        questions = {};
        madeFor = LanguageSerial();
    }
    std::string& question = questions[static_cast<std::size_t>(r - 1)];
    if (question.empty())
        question = std::string(Tr(TextId::kGroupLoadQuestion)) + LoadRange(r).Text();
    return question;
}

double AskGroupLoad(Console& console, const ElementCatalogue& catalogue, int r) {
    const AnswerRange range = LoadRange(r);
    const std::string& question = LoadQuestion(r);
    for (;;) {
        console.MoveTo(1, kQuestionRow);
        console.ClearToEndOfRow();
        console.WriteLine(question);
        PromptLine(console, catalogue, r, kPromptRow);
        const auto k = console.ReadReal();
        if (k && range.Accepts(*k)) return *k;
    }
}

int AskRowToCorrect(Console& console) {
    const std::string question = std::string(Tr(TextId::kRowQuestion)) + kRowRange.Text() + " => ";
    console.MoveTo(1, kPromptRow);
    for (;;) {
        console.Write(question);
        const auto n = console.ReadInteger();
        if (n && kRowRange.Accepts(*n)) return *n;
    }
}

// The file name question at the cursor, after `indent` blanks: at most
// kFileNameLength characters of the answer, the rest of its line dropped.
std::string AskFileName(Console& console, int indent) {
    console.Write(indent, Tr(TextId::kFileNameQuestion));
    std::string fileName = console.ReadText(kFileNameLength);
    console.SkipLine();
    return fileName;
}

// One question of the working conditions on row 19, asked until accepted.
// The rest of the line is discarded after a valid number only: after a bad
// token it answers the next attempt.
template <typename Read>
auto AskCondition(Console& console, std::string_view text, const AnswerRange& range,
                  std::string_view end, Read read) {
    const std::string question = std::string(text) + range.Text() + std::string(end);
    for (;;) {
        console.MoveTo(1, kQuestionRow);
        console.ClearToEndOfRow();
        console.Write(question);
        const auto value = read();
        if (!value) continue;
        console.SkipLine();
        if (range.Accepts(*value)) return *value;
    }
}

}  // namespace

bool ShowHelp(Console& console) {
    for (;;) {
        console.SetColours(kYellow, kBlue);
        console.ClearScreen();
        console.MoveTo(1, kTitleRow);
        console.WriteLine(RightAligned(TitleLine(), 55));
        console.WriteLine();
        ShowHelpLines(console, 1, 19);
        console.ClearScreen();
        console.MoveTo(1, kSecondHelpPageRow);
        ShowHelpLines(console, 20, 35);
        console.ClearScreen();
        console.MoveTo(1, kTitleRow);
        ShowHelpLines(console, 36, 56);

        console.Write(kHelpQuestionIndent, Tr(TextId::kAgainQuestion));
        if (IsYes(console.ReadKeyPress())) continue;
        console.WriteLine();
        console.Write(kSaveQuestionIndent, Tr(TextId::kSaveQuestion));
        return IsYes(console.ReadKeyPress());
    }
}

std::optional<RuntimeError> SaveHelpText(Console& console, std::string& fileName,
                                         const OutputTargets& targets) {
    const std::string location = "SaveHelpText";
    console.WriteLine();
    fileName = AskFileName(console, kHelpFileNameIndent);

    OpenedSink opened = targets.Open(console, fileName, location);
    if (!opened.sink) return opened.failure;
    OutputSink& file = *opened.sink;
    if (auto failure = file.WriteLine(Blanks(11).append(TitleLine()))) return failure;
    if (auto failure = file.WriteLine({})) return failure;
    for (const std::string_view line : HelpText()) {
        if (auto failure = file.WriteLine(Blanks(5).append(line))) return failure;
    }
    return file.Close();
}

std::string AskPerformer(Console& console) {
    console.ClearScreen();
    console.MoveTo(1, kTitleRow);
    console.WriteLine(RightAligned(Tr(TextId::kPerformerQuestion), kPerformerQuestionWidth));
    console.Write(kHelpFileNameIndent, {});
    std::string performer = console.ReadText(kPerformerLength);
    console.SkipLine();
    return performer;
}

void DrawEntryTable(Console& console, const ElementCatalogue& catalogue) {
    if (!console.Drawn()) return;
    const std::string rule(50, '-');
    console.ClearScreen();
    console.MoveTo(1, kTableTopRow);
    console.WriteLine(rule);
    console.WriteLine(TableHead());
    console.WriteLine(rule);
    for (int r = 1; r <= ElementTypeCount; ++r) {
        // Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on " " + string.
        std::string nameField(1, ' ');
        nameField += ShownName(catalogue, r);
        nameField.resize(33, ' ');
        // "****" marks a type not yet entered.
        console.WriteLine(FormatInt(r, 2) + "." + nameField + "  ****");
    }
    console.WriteLine(rule);
}

void PromptLine(Console& console, const ElementCatalogue& catalogue, int r, int row) {
    if (!console.Drawn()) return;  // asked for every group: nothing to put together
    console.MoveTo(1, row);
    console.ClearToEndOfRow();
    if (row == kPromptRow) console.WriteLine();
    console.ClearToEndOfRow();
    std::string prompt(1, ' ');
    prompt += ShownName(catalogue, r);
    prompt += " ==>";
    console.Write(prompt);
}

void EnterType(Console& console, ElementCatalogue& catalogue, int r) {
    const int y = r + kTableRowOfType;
    BeginEntry(catalogue, r);
    const ElementType& type = CatalogueRow(catalogue, r);
    WriteRunningCount(console, type, y, true);
    WriteRunningLoad(console, type.loadFactor, y);

    for (;;) {
        const std::int16_t n = AskGroupCount(console, catalogue, r);
        WriteRunningCount(console, type, y);
        if (IsFixedLoad(r)) {
            // A fixed-load type takes exactly one count, 0 included.
            WriteRunningLoad(console, MaxLoadFactor(r), y);
            return;
        }
        if (n == 0) return;
        AddGroupLoad(catalogue, r, n, AskGroupLoad(console, catalogue, r));
        WriteRunningLoad(console, type.loadFactor, y);
    }
}

void CorrectEntries(Console& console, ElementCatalogue& catalogue) {
    for (;;) {
        console.MoveTo(1, kPromptRow);
        console.ClearToEndOfRow();
        console.MoveTo(1, kQuestionRow);
        console.ClearToEndOfRow();
        console.Write(Tr(TextId::kCorrectQuestion));
        console.MoveTo(1, kLastPromptRow);
        console.ClearToEndOfRow();
        console.MoveTo(kCorrectKeyColumn, kQuestionRow);
        const std::uint8_t key = console.ReadKeyPress();
        if (key == 'N' || key == 'n') return;
        if (!IsYes(key)) continue;  // "D" and every other key only repeat the question
        const int r = AskRowToCorrect(console);
        console.MoveTo(1, kQuestionRow);
        console.WriteLine(Tr(TextId::kCountQuestion));
        EnterType(console, catalogue, r);
    }
}

void AskConditions(Console& console, DialogueValues& values) {
    const auto readInteger = [&] { return console.ReadInteger(); };
    values.Ts = AskCondition(console, Tr(TextId::kTsQuestion), kTsRange, " =>", readInteger);
    values.Tp = AskCondition(console, Tr(TextId::kTpQuestion), kTpRange, " => ", readInteger);
    values.T = AskCondition(console, Tr(TextId::kTQuestion), kTRange, "=>",
                            [&] { return console.ReadReal(); });
}

OpenedSink AskOutputDevice(Console& console, std::string& fileName, const OutputTargets& targets) {
    const std::string location = "AskOutputDevice";
    console.WriteLine(Tr(TextId::kDeviceQuestion));
    console.WriteLine(Tr(TextId::kPrinterChoice));
    console.WriteLine(Tr(TextId::kFileChoice));
    std::optional<std::int16_t> answer;
    // A token that is not a whole number selects nothing; the answer is
    // awaited again (the rest of its line answers first).
    while (!(answer = console.ReadInteger())) {
    }
    console.SkipLine();
    if (*answer == kPrinterAnswer) return targets.printer(console, location);
    if (*answer == kFileAnswer) {
        fileName = AskFileName(console, 0);
        return targets.Open(console, fileName, location);
    }
    fileName.clear();
    return targets.standard(console, location);
}

DialogueOutcome RunDialogue(Console& console, const OutputTargets& targets) {
    DialogueOutcome outcome;
    DialogueValues& values = outcome.values;
    InitCatalogue(values.catalogue);
    if (ShowHelp(console)) {
        outcome.failure = SaveHelpText(console, values.fileName, targets);
        if (outcome.failure) return outcome;
    }
    values.performer = AskPerformer(console);
    DrawEntryTable(console, values.catalogue);
    for (int r = 1; r <= ElementTypeCount; ++r)
        EnterType(console, values.catalogue, r);
    CorrectEntries(console, values.catalogue);
    AskConditions(console, values);
    return outcome;
}

}  // namespace relcalc

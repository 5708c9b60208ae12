/*
 * Asks the user for everything a calculation needs and returns the answers as one DialogueOutcome.
 * RunDialogue sets the order: help pages, an optional copy of the help text, the performer, the
 * entry table, corrections, then the working conditions. The catalogue inside the outcome is the
 * shared state, filled by EnterType and shown in the table as it grows. Positions on the screen
 * are fixed, so the drawing functions and the questions depend on each other's rows and columns.
 * Bad answers are asked again; a failed save of the help text ends the dialogue early.
 */
#include "app/dialogue.h"

#include <string_view>

#include "app/helptext.h"
#include "app/output_sink.h"
#include "console/console.h"
#include "core/cp866.h"
#include "core/fields.h"

namespace relcalc {
namespace {

// DrawEntryTable puts row r on screen row r + 6, so eleven types end on row 17 and the closing
// rule on row 18. The questions start right below it and use rows 19 to 21.
constexpr int kQuestionRow = 19;

// The dialogue's own texts, stored once in CP866.
constexpr Cp866Text kAgainQuestion = "ЕЩЕ РАЗ ПРОСМОТРЕТЬ ТЕКСТ? <Y/N> ";
constexpr Cp866Text kSaveQuestion = "ВЫВЕСТИ НА ДИСК ТЕКСТ? <Y/N> ";
constexpr Cp866Text kFileNameQuestion = "ВВЕДИТЕ ИМЯ ФАЙЛА =>";
constexpr Cp866Text kPerformerQuestion = " ВВЕДИТЕ ФАМИЛИЮ, ИНИЦИАЛЫ И НОМЕР ГРУППЫ ПОЛЬЗОВАТЕЛЯ:";
// As wide as the 50-character rule. Its last two headings end the count in column 42 and start the
// load in column 45, which WriteRunningCount and WriteRunningLoad match.
constexpr Cp866Text kTableHead = " N           НАИМЕНОВАНИЕ           КОЛ-ВО  К/НАГР";
constexpr Cp866Text kGroupCountQuestion =
    " ВВЕДИТЕ  КОЛИЧЕСТВО ЭЛЕМЕНТОВ С РАВНЫМ КОЭФФ-ТОМ НАГРУЗКИ:";
// The trailing blanks cover what longer earlier questions left on row 20.
constexpr Cp866Text kGroupCountHint = "       (ЕСЛИ НЕТ, ВВЕСТИ НОЛЬ)                    ";
// Left open on purpose: AskGroupLoad appends the type's limit and the closing bracket.
constexpr Cp866Text kGroupLoadQuestion = " ВВЕДИТЕ  КОЭФФИЦИЕНТ НАГРУЗКИ ЭТИХ ЭЛЕМЕНТОВ: (0.1-";
constexpr Cp866Text kCorrectQuestion = "ИСПРАВИТЬ ? (Y/N)=>";
// The range is plain text here, while AskRowToCorrect checks against ElementTypeCount; the two
// must change together.
constexpr Cp866Text kRowQuestion = "НОМЕР ИСПРАВЛЯЕМОГО ЭЛЕМЕНТА (1-11) => ";
constexpr Cp866Text kCountQuestion = " ВВЕДИТЕ КОЛИЧЕСТВО :";
constexpr Cp866Text kTsQuestion = " ВВЕДИТЕ  МАКСИМАЛЬНУЮ РАБОЧУЮ ТЕМПЕРАТУРУ ИЗДЕЛИЯ (40-60) =>";
constexpr Cp866Text kTpQuestion = " ВВЕДИТЕ  ТЕМПЕРАТУРУ ПЕРЕГРЕВА НАГРЕТОЙ ЗОНЫ  (5-35) => ";
constexpr Cp866Text kTQuestion = " ВВЕДИТЕ  ВРЕМЯ ДЛЯ ВЕРОЯТНОСТИ БЕЗОТКАЗНОЙ РАБОТЫ (1-100000)=>";

// n must not be negative: the cast would turn it into a huge length and the string constructor
// would throw.
std::string Blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// The text must not be longer than width, because the difference goes to Blanks. One CP866 byte is
// one column, so size() is the width on the screen.
std::string RightAligned(std::string_view text, int width) {
    return Blanks(width - static_cast<int>(text.size())).append(text);
}

bool IsYes(std::uint8_t key) {
    return key == 'Y' || key == 'y';
}

// Help lines first to last (1-based) at the cursor, then the wait for Enter.
void ShowHelpLines(Console& console, int firstLine, int lastLine) {
    // The index is not checked. ShowHelp's ranges 1-19, 20-35 and 36-56 cover the 56 lines without
    // a gap or an overlap.
    for (int line = firstLine; line <= lastLine; ++line)
        console.WriteLine(Blanks(3).append(HelpText()[static_cast<std::size_t>(line - 1)]));
    // Waits for Enter; anything typed on that line is ignored.
    console.SkipLine();
}

// The name of catalogue row r as the screens show it.
std::string_view ShownName(const ElementCatalogue& catalogue, int r) {
    return NameBeforeStop(CatalogueRow(catalogue, r).name);
}

// Fills columns 38 to 42 and so covers the "****" that DrawEntryTable left in columns 39 to 42.
void WriteRunningCount(Console& console, const ElementType& type, int y) {
    console.MoveTo(38, y);
    console.Write(FormatInt(type.count, 5));
}

void WriteRunningLoad(Console& console, double loadFactor, int y) {
    console.MoveTo(45, y);
    console.Write(FormatFixed(loadFactor, 5, 2));
}

// On return the group is already in the catalogue's count, since the accepting condition itself
// adds it. The caller must not add it again.
std::int16_t AskGroupCount(Console& console, ElementCatalogue& catalogue, int r) {
    for (;;) {
        console.MoveTo(1, kQuestionRow);
        // Needs no ClearToEndOfRow: this question is longer than the others that can stand on row
        // 19 during entry, so it covers them.
        console.WriteLine(kGroupCountQuestion);
        console.Write(kGroupCountHint);
        PromptLine(console, catalogue, r, 21);
        const auto n = console.ReadInteger();
        // A group that would take the count beyond 16 bits is refused like a bad token.
        if (n && AddGroupCount(catalogue, r, *n)) return *n;
    }
}

// Both ends of the range are accepted. With a limit of 0.8, answers of 0.05 and 0.85 bring the
// question back.
double AskGroupLoad(Console& console, const ElementCatalogue& catalogue, int r) {
    const double limit = MaxLoadFactor(r);
    const std::string question = std::string(kGroupLoadQuestion) + FormatFixed(limit, 2, 1) + ")";
    for (;;) {
        console.MoveTo(1, kQuestionRow);
        console.ClearToEndOfRow();
        console.WriteLine(question);
        PromptLine(console, catalogue, r, 20);
        const auto k = console.ReadReal();
        if (k && *k >= 0.1 && *k <= limit) return *k;
    }
}

// The cursor is placed once, before the loop, so a repeated question appears wherever the refused
// answer left it. CorrectEntries has cleared row 20 beforehand.
int AskRowToCorrect(Console& console) {
    console.MoveTo(1, 20);
    for (;;) {
        console.Write(kRowQuestion);
        const auto n = console.ReadInteger();
        if (n && *n >= 1 && *n <= ElementTypeCount) return *n;
    }
}

// One question of the working conditions on row 19, asked until accepted.
// The rest of the line is discarded after a valid number only: after a bad
// token it answers the next attempt.
template <typename Read, typename Accept>
auto AskCondition(Console& console, std::string_view question, Read read, Accept accept) {
    for (;;) {
        console.MoveTo(1, kQuestionRow);
        console.ClearToEndOfRow();
        console.Write(question);
        const auto value = read();
        if (!value) continue;
        console.SkipLine();
        // A number out of range has already lost the rest of its line: for the range 40-60, "70
        // 45" drops the 45 too and the question is asked afresh.
        if (accept(*value)) return *value;
    }
}

}  // namespace

bool ShowHelp(Console& console) {
    for (;;) {
        console.SetColours(kYellow, kBlue);
        console.ClearScreen();
        console.MoveTo(1, 2);
        // The title has 41 characters, so 14 blanks go before it and it ends in column 55.
        console.WriteLine(RightAligned(TitleLine(), 55));
        console.WriteLine();
        ShowHelpLines(console, 1, 19);
        console.ClearScreen();
        console.MoveTo(1, 5);
        ShowHelpLines(console, 20, 35);
        console.ClearScreen();
        console.MoveTo(1, 2);
        ShowHelpLines(console, 36, 56);

        console.Write(Blanks(20).append(kAgainQuestion));
        // Starts again from the first page, not from the last one shown.
        if (IsYes(console.ReadKeyPress())) continue;
        console.WriteLine();
        console.Write(Blanks(23).append(kSaveQuestion));
        return IsYes(console.ReadKeyPress());
    }
}

// fileName is set before the file is opened, so the caller has the name even when the result is a
// failure. The first failed step ends the copy.
std::optional<RuntimeError> SaveHelpText(Console& console, std::string& fileName,
                                         const OutputTargets& targets) {
    const std::string location = "SaveHelpText";
    console.WriteLine();
    console.Write(Blanks(25).append(kFileNameQuestion));
    fileName = console.ReadText(14);
    console.SkipLine();

    OpenedSink opened = targets.Open(console, fileName, location);
    if (!opened.sink) return opened.failure;
    // Only a reference: `opened` owns the sink and must live until the copy ends. Its destructor
    // releases the sink on the early returns.
    OutputSink& file = *opened.sink;
    if (auto failure = file.WriteLine(Blanks(11).append(TitleLine()))) return failure;
    if (auto failure = file.WriteLine({})) return failure;
    for (const std::string_view line : HelpText()) {
        if (auto failure = file.WriteLine(Blanks(5).append(line))) return failure;
    }
    // Closing can itself report a write error, so its result decides whether the copy succeeded.
    return file.Close();
}

std::string AskPerformer(Console& console) {
    console.ClearScreen();
    console.MoveTo(1, 2);
    console.WriteLine(RightAligned(kPerformerQuestion, 63));
    console.Write(Blanks(25));
    std::string performer = console.ReadText(80);
    // Drops what ReadText left on the line, so that it cannot answer the first question of the
    // entry table.
    console.SkipLine();
    return performer;
}

void DrawEntryTable(Console& console, const ElementCatalogue& catalogue) {
    const std::string rule(50, '-');
    console.ClearScreen();
    console.MoveTo(1, 4);
    console.WriteLine(rule);
    console.WriteLine(kTableHead);
    console.WriteLine(rule);
    for (int r = 1; r <= ElementTypeCount; ++r) {
        // Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on " " + string.
        std::string nameField(1, ' ');
        nameField += ShownName(catalogue, r);
        // Pads or cuts the name to 33 characters. With the number and the point that makes 36,
        // which keeps the columns in place for a name of any length.
        nameField.resize(33, ' ');
        // "****" marks a type not yet entered.
        console.WriteLine(FormatInt(r, 2) + "." + nameField + "  ****");
    }
    console.WriteLine(rule);
}

// The prompt ends up on row 21 for either value of row. AskGroupCount passes 21 because its hint
// occupies row 20; AskGroupLoad passes 20, so that this hint is erased first and WriteLine then
// moves down.
void PromptLine(Console& console, const ElementCatalogue& catalogue, int r, int row) {
    console.MoveTo(1, row);
    console.ClearToEndOfRow();
    if (row == 20) console.WriteLine();
    console.ClearToEndOfRow();
    std::string prompt(1, ' ');
    prompt += ShownName(catalogue, r);
    prompt += " ==>";
    console.Write(prompt);
}

// Serves both the first entry and a correction. Answers of 10, 0.5, 5, 0.8 and 0 record two
// groups, and the 0 ends the type.
void EnterType(Console& console, ElementCatalogue& catalogue, int r) {
    const int y = r + 6;
    BeginEntry(catalogue, r);
    // Must refer to the catalogue's own row, not to a copy: the running figures below are read
    // through it after each group.
    const ElementType& type = CatalogueRow(catalogue, r);
    console.MoveTo(38, y);
    console.ClearToEndOfRow();
    console.Write(FormatInt(type.count, 5));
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
        // The load is asked only after AskGroupCount has added n, so AddGroupLoad works on a count
        // that includes this group.
        AddGroupLoad(catalogue, r, n, AskGroupLoad(console, catalogue, r));
        WriteRunningLoad(console, type.loadFactor, y);
    }
}

void CorrectEntries(Console& console, ElementCatalogue& catalogue) {
    for (;;) {
        console.MoveTo(1, 20);
        console.ClearToEndOfRow();
        console.MoveTo(1, kQuestionRow);
        console.ClearToEndOfRow();
        console.Write(kCorrectQuestion);
        console.MoveTo(1, 21);
        console.ClearToEndOfRow();
        // The question is 19 characters long, so the key is awaited one blank after it.
        console.MoveTo(21, kQuestionRow);
        const std::uint8_t key = console.ReadKeyPress();
        if (key == 'N' || key == 'n') return;
        if (!IsYes(key)) continue;  // "D" and every other key only repeat the question
        const int r = AskRowToCorrect(console);
        console.MoveTo(1, kQuestionRow);
        console.WriteLine(kCountQuestion);
        EnterType(console, catalogue, r);
    }
}

// Each value is stored only once accepted, and the limits must agree with the ranges printed in
// the questions.
void AskConditions(Console& console, DialogueValues& values) {
    const auto readInteger = [&] { return console.ReadInteger(); };
    values.Ts = AskCondition(console, kTsQuestion, readInteger,
                             [](std::int16_t v) { return v >= 40 && v <= 60; });
    values.Tp = AskCondition(console, kTpQuestion, readInteger,
                             [](std::int16_t v) { return v >= 5 && v <= 35; });
    // The lower limit is above 0, not 1: half an hour is a valid time.
    values.T = AskCondition(
        console, kTQuestion, [&] { return console.ReadReal(); },
        [](double v) { return v > 0 && v <= 100000; });
}

DialogueOutcome RunDialogue(Console& console, const OutputTargets& targets) {
    DialogueOutcome outcome;
    DialogueValues& values = outcome.values;
    InitCatalogue(values.catalogue);
    if (ShowHelp(console)) {
        outcome.failure = SaveHelpText(console, values.fileName, targets);
        // The values are incomplete here: no performer, entries or conditions. A caller must look
        // at failure before using them.
        if (outcome.failure) return outcome;
    }
    values.performer = AskPerformer(console);
    DrawEntryTable(console, values.catalogue);
    // Needs the table on the screen, because EnterType rewrites only the right-hand columns of a
    // row.
    for (int r = 1; r <= ElementTypeCount; ++r)
        EnterType(console, values.catalogue, r);
    CorrectEntries(console, values.catalogue);
    AskConditions(console, values);
    return outcome;
}

}  // namespace relcalc

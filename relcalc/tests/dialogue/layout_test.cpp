// Every text of the screens where the dialogue puts it, in every language:
// a run through every screen and question on the test backend, the 80 x 25
// model looked at whenever the dialogue waits for a key. Each text has its
// place (row, first column, alignment) and its room (the columns up to the
// next thing on its row); it must be seen whole there, and where it is
// written over earlier text without clearing (the count question and its
// hint), the rest of its room must be blank whenever it shows. Besides, the
// rules each catalogue keeps for the texts of the fixed report and of the
// screens, measured on the texts themselves.
//
// The pseudo-language cannot fit the fixed screen (every text 40 % longer).
// Its run proves two things instead: every letter of the program's own
// texts on the screens came through the catalogue (it stands inside the
// markers), and the check above names exactly the texts longer than their
// room, no more, no fewer. Its overlong help lines push what follows them
// down the screen, so there the check looks for each text at its column on
// any row.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/cp866.h"
#include "core/texts.h"
#include "dialogue/helptext.h"
#include "dialogue/program.h"
#include "screen/console.h"
#include "tests/support/language.h"
#include "tests/support/test_backend.h"

namespace relcalc {
namespace {

using testing::kPseudoLanguage;
using testing::LanguageScope;

// ---- The run ---------------------------------------------------------------

// A backend that keeps the screen as it stood at every key it was asked for.
class RecordingBackend : public TestBackend {
  public:
    Key ReadKey(const Screen& screen) override {
        screens.push_back(screen);
        return TestBackend::ReadKey(screen);
    }
    std::vector<Screen> screens;
};

class Discarded : public OutputSink {
  public:
    std::optional<RuntimeError> WriteLine(std::string_view) override { return std::nullopt; }
    std::optional<RuntimeError> Close() override { return std::nullopt; }
};

OpenedSink Discard() {
    return {std::make_unique<Discarded>(), std::nullopt};
}

ReportDate FixedDate() {
    return ReportDate{2001, 3, 5, 1};
}

// Rows 1, 2, 3 and 8 with load questions of four different limits; a
// correction with a refused row number; a refused Ts; the report to a file.
constexpr const char* kKeys =
    "\r\r\r"
    "N"
    "Yhelp.txt\r"
    "Smith J. gr. 123\r"
    "12\r0.5\r8\r0.7\r0\r"
    "40\r0.3\r0\r"
    "5\r0.2\r0\r"
    "0\r0\r0\r0\r"
    "3\r0.5\r0\r"
    "0\r150\r0\r"
    "DY0\r3\r5\r0.3\r0\rN"
    "39\r50\r20\r1000\r"
    "2\rreport.txt\r";

// The screens of a whole run in the chosen language.
std::vector<Screen> ScreensOfARun() {
    RecordingBackend backend;
    backend.Type(kKeys);
    Console console(backend);
    const OutputTargets targets{
        [](Console&, std::string_view, const std::string&) { return Discard(); },
        [](Console&, const std::string&) { return Discard(); },
        [](Console&, const std::string&) { return Discard(); }};
    EXPECT_EQ(RunProgram(console, FixedDate, targets), 0);
    EXPECT_EQ(backend.Remaining(), 0u);
    return std::move(backend.screens);
}

// ---- Where each text stands ------------------------------------------------

enum class Align { Left, Right };

struct Placement {
    TextId id;
    std::string text;  // as the screen shows it, CP866
    int row;
    int first;  // the columns it has: first to last
    int last;
    Align align = Align::Left;
    // The rest of its room is blank whenever it shows: it is written over
    // earlier text without clearing, or nothing else belongs there.
    bool clean = false;

    int Start() const {
        return align == Align::Left ? first : last - static_cast<int>(text.size()) + 1;
    }
    bool Fits() const { return static_cast<int>(text.size()) <= last - first + 1; }
};

// The part of a type's name the screens show: up to its first full stop
// (the screens cut it at 31 characters; a longer one does not fit).
std::string ShownName(int row) {
    const std::string_view name = Tr(TypeName(row));
    return std::string(name.substr(0, name.find('.')));
}

std::string Range(const char* text) {
    return Utf8ToCp866(text);
}

// Every text that a screen shows at a key the run waits for (the count
// question of a correction is written over at once, and the report's texts
// are not on the screen), with the code's parts beside it.
std::vector<Placement> Placements() {
    std::vector<Placement> p;
    const auto text = [](TextId id) { return std::string(Tr(id)); };
    p.push_back({TextId::kTitle, text(TextId::kTitle), 2, 1, 55, Align::Right, true});
    const auto help = HelpText();
    const TextId pages[] = {TextId::kHelpPage1, TextId::kHelpPage2, TextId::kHelpPage3};
    const int firstRows[] = {4, 5, 2};
    std::size_t line = 0;
    for (std::size_t page = 0; page < 3; ++page) {
        for (int i = 0; i < kHelpPageLines[page]; ++i)
            p.push_back({pages[page], std::string(help[line++]), firstRows[page] + i, 4, 73,
                         Align::Left, true});
    }
    p.push_back(
        {TextId::kAgainQuestion, text(TextId::kAgainQuestion), 24, 21, 80, Align::Left, true});
    p.push_back(
        {TextId::kSaveQuestion, text(TextId::kSaveQuestion), 25, 24, 80, Align::Left, true});
    // The name of up to 14 characters is typed right after it.
    p.push_back({TextId::kFileNameQuestion, text(TextId::kFileNameQuestion), 25, 26, 66});
    p.push_back({TextId::kFileNameQuestion, text(TextId::kFileNameQuestion), 24, 1, 41});
    p.push_back({TextId::kPerformerQuestion, text(TextId::kPerformerQuestion), 2, 1, 63,
                 Align::Right, true});
    p.push_back({TextId::kTableHead, text(TextId::kTableHead), 5, 1, 50, Align::Left, true});
    // Columns 4 to 36 are the name's field, its first a blank of the table's.
    for (int r = 1; r <= ElementTypeCount; ++r)
        p.push_back({TypeName(r), ShownName(r), r + 6, 5, 35, Align::Left, true});
    p.push_back({TextId::kGroupCountQuestion, text(TextId::kGroupCountQuestion), 19, 1, 80,
                 Align::Left, true});
    p.push_back(
        {TextId::kGroupCountHint, text(TextId::kGroupCountHint), 20, 1, 50, Align::Left, true});
    for (const char* range : {"(0.1-0.7)", "(0.1-0.5)", "(0.1-0.4)", "(0.1-0.8)"})
        p.push_back({TextId::kGroupLoadQuestion, text(TextId::kGroupLoadQuestion) + Range(range),
                     19, 1, 71, Align::Left, true});
    p.push_back(
        {TextId::kCorrectQuestion, text(TextId::kCorrectQuestion), 19, 1, 20, Align::Left, true});
    // Asked again on the next row after the refused 0; the number follows.
    for (const int row : {20, 21})
        p.push_back({TextId::kRowQuestion, text(TextId::kRowQuestion) + "(1-11) => ", row, 1, 45});
    p.push_back({TextId::kTsQuestion, text(TextId::kTsQuestion) + "(40-60) =>", 19, 1, 66});
    p.push_back({TextId::kTpQuestion, text(TextId::kTpQuestion) + "(5-35) => ", 19, 1, 66});
    p.push_back({TextId::kTQuestion, text(TextId::kTQuestion) + "(1-100000)=>", 19, 1, 68});
    p.push_back(
        {TextId::kDeviceQuestion, text(TextId::kDeviceQuestion), 20, 1, 60, Align::Left, true});
    p.push_back(
        {TextId::kPrinterChoice, text(TextId::kPrinterChoice), 21, 1, 60, Align::Left, true});
    p.push_back({TextId::kFileChoice, text(TextId::kFileChoice), 22, 1, 60, Align::Left, true});
    return p;
}

// The texts longer than their room.
std::set<TextId> TooLong(const std::vector<Placement>& placements) {
    std::set<TextId> ids;
    for (const Placement& p : placements)
        if (!p.Fits()) ids.insert(p.id);
    return ids;
}

bool Blank(const Screen& screen, int row, int from, int to) {
    for (int column = from; column <= to; ++column)
        if (screen.At(column, row).ch != ' ') return false;
    return true;
}

struct Findings {
    std::set<TextId> faults;  // not seen whole in place, or run into something
    std::vector<std::string> notes;
};

// The check: each text seen whole at its place at least once; a text that
// owns the rest of its room never shows beside anything else there.
// `anyRow`: each text at its column on whatever row it stands.
Findings CheckLayout(const std::vector<Screen>& screens, const std::vector<Placement>& placements,
                     bool anyRow) {
    Findings findings;
    for (const Placement& p : placements) {
        if (anyRow && p.text.empty()) continue;  // an empty help line is on every row
        bool seen = false;
        bool ranInto = false;
        for (std::size_t s = 0; s < screens.size() && p.Fits(); ++s) {
            const Screen& screen = screens[s];
            for (int row = anyRow ? 1 : p.row; row <= (anyRow ? Screen::kRows : p.row); ++row) {
                const int start = p.Start();
                const int length = static_cast<int>(p.text.size());
                // An empty line shows as its room left blank.
                if (p.text.empty() ? !Blank(screen, row, p.first, p.last)
                                   : screen.Text(start, row, length) != p.text)
                    continue;
                seen = true;
                if (p.clean && !ranInto &&
                    !(Blank(screen, row, p.first, start - 1) &&
                      Blank(screen, row, start + length, p.last))) {
                    ranInto = true;
                    findings.notes.push_back("text " + std::to_string(int(p.id)) +
                                             " beside something else on screen " +
                                             std::to_string(s) + ", row " + std::to_string(row) +
                                             ": " + Cp866ToUtf8(screen.RowText(row)));
                }
            }
        }
        if (!seen)
            findings.notes.push_back("text " + std::to_string(int(p.id)) + " not seen in row " +
                                     std::to_string(p.row) + " from column " +
                                     std::to_string(p.first) + ": " + Cp866ToUtf8(p.text));
        if (!seen || ranInto) findings.faults.insert(p.id);
    }
    return findings;
}

std::string Notes(const Findings& findings) {
    std::ostringstream out;
    for (const std::string& note : findings.notes)
        out << note << "\n";
    return out.str();
}

bool IsCyrillic(std::uint8_t byte) {
    return (byte >= 0x80 && byte <= 0xAF) || (byte >= 0xE0 && byte <= 0xF7);
}

// ---- The screens in each language -----------------------------------------

// The described layout itself passes the check: it is the yardstick.
TEST(Layout, TheProgramsOwnTextsStandWhereTheyAreDescribed) {
    const LanguageScope scope("");
    const Findings findings = CheckLayout(ScreensOfARun(), Placements(), false);
    EXPECT_TRUE(findings.faults.empty()) << Notes(findings);
}

TEST(Layout, EveryEnglishTextStandsInItsPlaceAndRoom) {
    const LanguageScope scope("en");
    ASSERT_NE(ChosenCatalogue(), nullptr);
    const std::vector<Screen> screens = ScreensOfARun();
    const Findings findings = CheckLayout(screens, Placements(), false);
    EXPECT_TRUE(findings.faults.empty()) << Notes(findings);
    for (std::size_t s = 0; s < screens.size(); ++s) {
        for (int row = 1; row <= Screen::kRows; ++row) {
            const std::string text = screens[s].RowText(row);
            EXPECT_TRUE(std::none_of(text.begin(), text.end(),
                                     [](char c) { return IsCyrillic(std::uint8_t(c)); }))
                << "screen " << s << ", row " << row << ": " << Cp866ToUtf8(text);
        }
    }
}

// The marked parts of the pseudo-language's texts, line by line: "[" to "]".
std::vector<std::string> MarkedPieces() {
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < kTextCount; ++i) {
        std::string_view text = Tr(static_cast<TextId>(i));
        while (!text.empty()) {
            const std::string_view line = text.substr(0, text.find('\n'));
            const std::size_t open = line.find('[');
            const std::size_t close = line.rfind(']');
            if (open != std::string_view::npos && close != std::string_view::npos)
                pieces.emplace_back(line.substr(open, close - open + 1));
            text.remove_prefix(std::min(text.size(), line.size() + 1));
        }
    }
    return pieces;
}

// The Cyrillic letters of a screen outside every marked text: the screen
// read row after row (a text past column 80 goes on at the start of the
// next), each "[" covering as much of what follows as starts a marked text,
// each "]" as much of what precedes it as ends one: a text may be cut at the
// end of its field, or its start written over by a text too long for its
// own row.
std::vector<std::string> UnmarkedLetters(const Screen& screen,
                                         const std::vector<std::string>& pieces) {
    std::string cells;
    for (int row = 1; row <= Screen::kRows; ++row)
        cells += screen.RowText(row);
    std::vector<bool> covered(cells.size(), false);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] != '[' && cells[i] != ']') continue;
        const bool opening = cells[i] == '[';
        std::size_t longest = 0;
        for (const std::string& piece : pieces) {
            std::size_t n = 0;
            if (opening) {
                while (n < piece.size() && i + n < cells.size() && cells[i + n] == piece[n])
                    ++n;
            } else {
                while (n < piece.size() && n <= i && cells[i - n] == piece[piece.size() - 1 - n])
                    ++n;
            }
            longest = std::max(longest, n);
        }
        const std::size_t from = opening ? i : i + 1 - longest;
        std::fill_n(covered.begin() + static_cast<std::ptrdiff_t>(from), longest, true);
    }
    std::vector<std::string> unmarked;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (IsCyrillic(std::uint8_t(cells[i])) && !covered[i]) {
            const int row = static_cast<int>(i) / Screen::kColumns + 1;
            unmarked.push_back("row " + std::to_string(row) + ": " +
                               Cp866ToUtf8(screen.RowText(row)));
        }
    }
    return unmarked;
}

TEST(Layout, ThePseudoLanguageMarksEveryTextAndTheCheckNamesExactlyThoseTooLong) {
    const LanguageScope scope(kPseudoLanguage);
    if (!ChosenCatalogue()) GTEST_SKIP() << "built without the pseudo-language";
    const std::vector<Screen> screens = ScreensOfARun();

    const std::vector<std::string> pieces = MarkedPieces();
    for (std::size_t s = 0; s < screens.size(); ++s) {
        const auto unmarked = UnmarkedLetters(screens[s], pieces);
        EXPECT_TRUE(unmarked.empty()) << "screen " << s << ", " << unmarked.front();
    }

    const std::vector<Placement> placements = Placements();
    const std::set<TextId> tooLong = TooLong(placements);
    std::set<TextId> placed;
    for (const Placement& p : placements)
        placed.insert(p.id);
    EXPECT_FALSE(tooLong.empty());
    EXPECT_LT(tooLong.size(), placed.size());  // some do fit, and must be found
    const Findings findings = CheckLayout(screens, placements, true);
    EXPECT_EQ(findings.faults, tooLong) << Notes(findings);
}

// ---- The rules of each catalogue ---------------------------------------------

int Columns(TextId id) {
    return static_cast<int>(Tr(id).size());
}

bool BlankAt(std::string_view text, int column) {
    return column > static_cast<int>(text.size()) ||
           text[static_cast<std::size_t>(column - 1)] == ' ';
}

// What every real language keeps (the pseudo-language is there to break
// them): the room of every text of the screens, and the fixed widths of the
// report's, whose figures stand in the same columns in every language.
TEST(Layout, EveryCatalogueKeepsTheRoomOfEveryText) {
    for (const suite::Catalogue& catalogue : Catalogues()) {
        if (catalogue.language == kPseudoLanguage) continue;
        const LanguageScope scope(&catalogue);
        const std::string language(catalogue.language);
        const std::pair<TextId, int> most[] = {
            {TextId::kTitle, 55},
            {TextId::kAgainQuestion, 60},
            {TextId::kSaveQuestion, 57},
            {TextId::kFileNameQuestion, 41},
            {TextId::kPerformerQuestion, 63},
            {TextId::kGroupCountQuestion, 80},
            {TextId::kGroupLoadQuestion, 62},
            {TextId::kCorrectQuestion, 20},
            {TextId::kRowQuestion, 35},
            {TextId::kTsQuestion, 56},
            {TextId::kTpQuestion, 56},
            {TextId::kTQuestion, 56},
            {TextId::kDeviceQuestion, 60},
            {TextId::kPrinterChoice, 60},
            {TextId::kFileChoice, 60},
            {TextId::kPerformerLabel, 24},
            {TextId::kResultsHead, 38},
            {TextId::kTotalsTitle, 71},
            {TextId::kTimeTitle, 73},
        };
        for (const auto& [id, columns] : most)
            EXPECT_LE(Columns(id), columns) << language << " " << int(id);
        const std::pair<TextId, int> exactly[] = {
            {TextId::kTableHead, 50},
            {TextId::kGroupCountHint, 50},
            {TextId::kFailureRateColumn, 11},
            {TextId::kTotalsTs, 29},
            {TextId::kTotalsTp, 16},
            {TextId::kTotalsHead, 52},
            {TextId::kEndless, 7},
            {TextId::kTimeHead, 7},
        };
        for (const auto& [id, columns] : exactly)
            EXPECT_EQ(Columns(id), columns) << language << " " << int(id);

        // Written over the load question (with its range of 9 columns) and
        // the correction's questions without clearing the row.
        const int count = Columns(TextId::kGroupCountQuestion);
        EXPECT_GE(count, Columns(TextId::kGroupLoadQuestion) + 9) << language;
        EXPECT_GE(count, Columns(TextId::kCorrectQuestion)) << language;
        EXPECT_GE(count, Columns(TextId::kCountQuestion)) << language;

        // The headings over the figures of the entry table and the report.
        const std::string_view head = Tr(TextId::kTableHead);
        EXPECT_TRUE(!BlankAt(head, 42) && BlankAt(head, 43) && BlankAt(head, 44) &&
                    !BlankAt(head, 50))
            << language << ": " << head;
        const std::string_view totals = Tr(TextId::kTotalsHead);
        for (const int column : {12, 27, 43})
            EXPECT_TRUE(BlankAt(totals, column - 1) && !BlankAt(totals, column))
                << language << ": " << totals << " at " << column;

        // A blank, the name without a full stop, full stops to 32 columns;
        // the screens show up to 31 of it.
        for (int r = 1; r <= ElementTypeCount; ++r) {
            const std::string_view name = Tr(TypeName(r));
            const std::size_t stop = name.find('.');
            EXPECT_EQ(name.size(), 32u) << language << " " << r;
            EXPECT_EQ(name.front(), ' ') << language << " " << r;
            EXPECT_LE(stop, 31u) << language << " " << r;
            EXPECT_EQ(name.find_first_not_of('.', stop), std::string_view::npos)
                << language << " " << r;
        }

        // The pages' lines keep their rows; the last of each is the key's hint.
        const auto help = HelpText();
        std::size_t line = 0;
        const TextId pages[] = {TextId::kHelpPage1, TextId::kHelpPage2, TextId::kHelpPage3};
        for (std::size_t page = 0; page < 3; ++page) {
            const std::string_view text = Tr(pages[page]);
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n') + 1, kHelpPageLines[page])
                << language << " page " << page + 1;
            for (int i = 0; i < kHelpPageLines[page]; ++i, ++line)
                EXPECT_LE(help[line].size(), 70u) << language << " help line " << line + 1;
            EXPECT_EQ(help[line - 1].substr(help[line - 1].find_first_not_of(' ')), "<ENTER>")
                << language << " page " << page + 1;
        }

        // The keys and the answers do not change with the language.
        for (const TextId id :
             {TextId::kAgainQuestion, TextId::kSaveQuestion, TextId::kCorrectQuestion})
            EXPECT_NE(Tr(id).find("Y/N"), std::string_view::npos) << language << " " << int(id);
        EXPECT_EQ(Tr(TextId::kPrinterChoice).substr(0, 4), "1 - ") << language;
        EXPECT_EQ(Tr(TextId::kFileChoice).substr(0, 4), "2 - ") << language;
        const std::string_view tooSmall = Tr(TextId::kTooSmall);
        for (const std::string_view mark : {"%1", "%2"})
            EXPECT_EQ(tooSmall.find(mark), tooSmall.rfind(mark)) << language << " " << mark;
        EXPECT_NE(tooSmall.find("%1"), std::string_view::npos) << language;
        EXPECT_NE(tooSmall.find("%2"), std::string_view::npos) << language;
    }
}

}  // namespace
}  // namespace relcalc

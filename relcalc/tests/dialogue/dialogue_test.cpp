/*
 * Runs the dialogue on queued keys and checks the 80 by 25 screen, the cursor and the values that
 * come back. A test queues keys first and then calls one step: help, saving the help text, the
 * performer, the entry table, corrections or conditions. To look at a question while it waits, it
 * queues too few keys and expects InputEnded; the screen then stays as the step left it. Screen
 * text is held in CP866 and compared as UTF-8. The last test runs the whole dialogue through.
 */
#include "dialogue/dialogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/system_targets.h"
#include "core/cp866.h"
#include "dialogue/helptext.h"
#include "screen/console.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_backend.h"
#include "tests/support/worked_example.h"

namespace relcalc {
namespace {

// The background colour goes in the upper four bits of the attribute, the text colour in the lower
// four.
constexpr std::uint8_t kYellowOnBlue = kBlue << 4 | kYellow;

// A console fed from a list of keys; when they run out a read throws
// InputEnded, which stops the dialogue where the test wants to look.
class DialogueTest : public ::testing::Test {
  protected:
    DialogueTest() : console(keys) { InitCatalogue(catalogue); }

    // The screen text as UTF-8.
    std::string Cells(int column, int row, int length) const {
        // The length counts screen cells, one CP866 byte each; the UTF-8 result is longer in
        // bytes, as a Cyrillic letter takes two.
        return Cp866ToUtf8(console.screen().Text(column, row, length));
    }
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased and the result is "".
    std::string Row(int row) const {
        std::string text = Cells(1, row, 80);
        return text.erase(text.find_last_not_of(' ') + 1);
    }
    // Columns and rows count from 1, so the top left cell is (1, 1).
    void ExpectCursor(int column, int row) const {
        EXPECT_EQ(console.screen().Column(), column);
        EXPECT_EQ(console.screen().Row(), row);
    }
    // Entry table drawn, then row r entered with the given keys.
    bool EnterRow(int r, std::string_view typed) {
        // The table has to be drawn first, since the entry only writes into the cells of its own
        // row and into the question rows.
        DrawEntryTable(console, catalogue);
        keys.Type(typed);
        try {
            EnterType(console, catalogue, r);
            // True means that the entry ended by itself, false that it was still waiting for an
            // answer when the keys ran out.
            return true;
        } catch (const InputEnded&) {
            return false;
        }
    }

    // Declared before the console, which is built on it: members are constructed in the order of
    // their declaration. The console reads from this very object, so keys queued later still reach
    // it.
    TestBackend keys;
    Console console;
    ElementCatalogue catalogue;
};

// With no keys queued, the help stops at its first wait, with page one on the screen.
TEST_F(DialogueTest, FirstHelpPage) {
    EXPECT_THROW(ShowHelp(console), InputEnded);
    EXPECT_EQ(Cells(1, 2, 14), std::string(14, ' '));
    EXPECT_EQ(Cells(15, 2, 41), "   ***  РАСЧЕТ НАДЕЖНОСТИ РЭА НА ЭВМ  ***");
    EXPECT_EQ(Row(4), "      ПЕРЕД РАСЧЕТОМ НАДЕЖНОСТИ ИЗДЕЛИЯ ВЫПОЛНЯЕТСЯ ВЫЧИСЛЕНИЕ КОЭФ-");
    EXPECT_EQ(Row(22), "                               <ENTER>");
    ExpectCursor(1, 23);
    // All 2000 cells are looked at, blank ones too, so the colour must fill the screen and not
    // just the text. ASSERT stops at the first wrong cell instead of reporting each one.
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column)
            ASSERT_EQ(console.screen().At(column, row).attr, kYellowOnBlue) << column << "," << row;
}

TEST_F(DialogueTest, OtherHelpPagesAndTheirPositions) {
    // Whatever is typed before Enter has no effect; the Enter alone turns the page.
    keys.Type("ignored text\r");
    EXPECT_THROW(ShowHelp(console), InputEnded);
    EXPECT_EQ(Row(5), "      ПЕРЕД ВВОДОМ ДАННЫХ ДЛЯ ЭЛЕМЕНТОВ СЛЕДУЮЩЕГО ТИПА НЕОБХОДИМО");
    EXPECT_EQ(Row(6), "   ВВЕСТИ \"0\".");
    // Page one had text on this row, so a blank here shows that the old page was cleared.
    EXPECT_EQ(Row(4), "");
    ExpectCursor(1, 21);

    TestBackend backend;
    // A console of its own starts the help from a clean screen; three Enters then lead past all
    // three pages.
    Console third(backend);
    backend.Type("\r\r\r");
    EXPECT_THROW(ShowHelp(third), InputEnded);  // waiting at the "view again" question
    const auto cells = [&](int y, int length) {
        return Cp866ToUtf8(third.screen().Text(1, y, length));
    };
    EXPECT_EQ(cells(2, 46), "                         ОСНОВНЫЕ СООТНОШЕНИЯ:");
    EXPECT_EQ(cells(22, 43), "                                    <ENTER>");
    EXPECT_EQ(cells(24, 53), "                    ЕЩЕ РАЗ ПРОСМОТРЕТЬ ТЕКСТ? <Y/N> ");
    // The question fills 53 cells, its closing blank included, so the answer is awaited in column
    // 54.
    EXPECT_EQ(third.screen().Column(), 54);
    EXPECT_EQ(third.screen().Row(), 24);
}

// Two questions follow the pages: whether to view the text again and whether to save it. Each
// takes a single key without Enter, and just the Latin Y in either case means yes. The first
// answer is a no in every case here, since a yes would go back to page one; the second decides the
// result.
TEST_F(DialogueTest, HelpQuestions) {
    struct Case {
        const char* what;
        std::vector<Key> answers;
        bool save;
    };
    const Key special = Key::Special();
    const Case cases[] = {
        {"no, no", {Key::Char('n'), Key::Char('N')}, false},
        {"other key, yes", {Key::Char('x'), Key::Char('Y')}, true},
        {"yes in lower case", {Key::Char('N'), Key::Char('y')}, true},
        {"a function key is no yes", {special, special}, false},
        // Cyrillic У (CP866 0x93) looks like Y but is not the Latin letter.
        {"Cyrillic look-alike", {Key::Char(0x93), Key::Char(0x93)}, false},
    };
    for (const auto& c : cases) {
        TestBackend backend;
        Console fresh(backend);
        backend.Type("\r\r\r");
        for (const Key& key : c.answers)
            backend.Press(key);
        EXPECT_EQ(ShowHelp(fresh), c.save) << c.what;
        // Nothing may be left over: each question takes exactly one key, even when that key is
        // neither Y nor N.
        EXPECT_EQ(backend.Remaining(), 0u) << c.what;
        EXPECT_EQ(Cp866ToUtf8(fresh.screen().Text(1, 25, 52)),
                  std::string(23, ' ') + "ВЫВЕСТИ НА ДИСК ТЕКСТ? <Y/N> ")
            << c.what;
    }
}

// The y at the first question starts the help over, so the keys run out on page one again. Row 24,
// where that question stood, must be blank by then.
TEST_F(DialogueTest, ViewAgainShowsTitleAndAllPages) {
    keys.Type("\r\r\ry");
    EXPECT_THROW(ShowHelp(console), InputEnded);
    EXPECT_EQ(Cells(15, 2, 41), "   ***  РАСЧЕТ НАДЕЖНОСТИ РЭА НА ЭВМ  ***");
    EXPECT_EQ(Row(24), "");
    ExpectCursor(1, 23);
    // A new call begins at page one, whatever the interrupted call had reached, so it needs all
    // three Enters again.
    keys.Type("\r\r\rnn");
    EXPECT_FALSE(ShowHelp(console));
}

class SaveHelpTextTest : public DialogueTest {
  protected:
    // The tests below use relative file names, which have to land in this folder and not in the
    // directory the tests were started from.
    testing::TempDir folder{testing::TempDir::Enter::Yes};
};

TEST_F(SaveHelpTextTest, WritesTheFiftyEightLines) {
    // Three Enters pass the pages, n declines to view them again and Y asks for the file. The file
    // name is queued later because ShowHelp returns before asking for it.
    keys.Type("\r\r\rnY");
    ASSERT_TRUE(ShowHelp(console));
    keys.Type("help.txt\r");
    // Filled in by SaveHelpText with the name as it was used; the return value holds a failure or,
    // on success, std::nullopt.
    std::string fileName;
    EXPECT_EQ(SaveHelpText(console, fileName, SystemTargets()), std::nullopt);
    EXPECT_EQ(fileName, "help.txt");

    // The expected file is built in CP866, without conversion: the title after 11 blanks, an empty
    // line, then each help line after 5 blanks, all ended by CR and LF.
    std::string expected = std::string(11, ' ').append(TitleLine()) + "\r\n\r\n";
    for (const std::string_view line : HelpText())
        expected.append("     ").append(line) += "\r\n";
    EXPECT_EQ(testing::ReadFile("help.txt"), expected);
    // The line end before the name question and the Enter after the name
    // each scrolled the screen up one row.
    EXPECT_EQ(Row(22), "                    ЕЩЕ РАЗ ПРОСМОТРЕТЬ ТЕКСТ? <Y/N>");
    // Two scrolls moved this question from row 25 to row 23, and the one above it from row 24 to
    // row 22.
    EXPECT_EQ(Row(23), "                       ВЫВЕСТИ НА ДИСК ТЕКСТ? <Y/N>");
    EXPECT_EQ(Row(24), "                         ВВЕДИТЕ ИМЯ ФАЙЛА =>help.txt");
    EXPECT_EQ(Row(25), "");
}

// Twenty letters are typed and the first 14 kept. The name handed back and the name on the disk
// must both be the short one, or later messages would speak of a file that does not exist.
TEST_F(SaveHelpTextTest, LongNameIsCutTo14) {
    keys.Type("abcdefghijklmnopqrst\r");
    std::string fileName;
    EXPECT_EQ(SaveHelpText(console, fileName, SystemTargets()), std::nullopt);
    EXPECT_EQ(fileName, "abcdefghijklmn");
    EXPECT_TRUE(std::filesystem::exists("abcdefghijklmn"));
    EXPECT_FALSE(std::filesystem::exists("abcdefghijklmnopqrst"));
}

TEST_F(SaveHelpTextTest, MissingDirectoryIsARuntimeError) {
    // This name is exactly 14 characters long, so it passes uncut and the failure comes from the
    // missing directory alone.
    keys.Type("nodir/help.txt\r");
    std::string fileName;
    const auto failure = SaveHelpText(console, fileName, SystemTargets());
    // Has to be an ASSERT: the lines below dereference the failure, which is undefined when there
    // is none.
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->location, "SaveHelpText");
    EXPECT_NE(failure->number, 0);
}

TEST_F(DialogueTest, Performer) {
    keys.Type("Иванов И.И., гр. 123\r");
    EXPECT_EQ(Cp866ToUtf8(AskPerformer(console)), "Иванов И.И., гр. 123");
    EXPECT_EQ(Cells(1, 2, 9), std::string(9, ' '));
    EXPECT_EQ(Row(2), "         ВВЕДИТЕ ФАМИЛИЮ, ИНИЦИАЛЫ И НОМЕР ГРУППЫ ПОЛЬЗОВАТЕЛЯ:");
    EXPECT_EQ(Cells(26, 3, 20), "Иванов И.И., гр. 123");
    ExpectCursor(1, 4);

    // Of the 90 letters 80 are kept. The other ten must be dropped with their line, as the next
    // question would otherwise find them waiting instead of the empty line.
    keys.Type(std::string(90, 'x') + "\r");
    EXPECT_EQ(AskPerformer(console), std::string(80, 'x'));
    keys.Type("\r");
    EXPECT_EQ(AskPerformer(console), "");
}

// Element type r stands on screen row r + 6, so the 11 types fill rows 7 to 17 between the rules
// on rows 6 and 18.
TEST_F(DialogueTest, EntryTable) {
    DrawEntryTable(console, catalogue);
    EXPECT_EQ(Row(4), std::string(50, '-'));
    EXPECT_EQ(Row(5), " N           НАИМЕНОВАНИЕ           КОЛ-ВО  К/НАГР");
    EXPECT_EQ(Row(6), std::string(50, '-'));
    // Names from column 6 up to their first full stop, "****" in columns 39 to 42.
    const auto tableRow = [](const std::string& start, int nameLength) {
        // Five cells for the number, the name, then blanks up to column 38: a name of 23 letters
        // gets 38 - 5 - 23 = 10. The length is passed in because start.size() would count two
        // bytes for each Cyrillic letter.
        return start + std::string(static_cast<std::size_t>(38 - 5 - nameLength), ' ') + "****";
    };
    EXPECT_EQ(Row(7), tableRow(" 1.  ИНТЕГРАЛЬНЫЕ МИКРОСХЕМЫ", 23));
    EXPECT_EQ(Row(15), tableRow(" 9.  КОНДЕНСАТОРЫ ЭЛЕКТРОЛИТИЧЕСКИЕ", 30));
    EXPECT_EQ(Row(17), tableRow("11.  РАЗ\"ЕМЫ", 7));
    // Row 9's name runs to column 35; its field still ends in column 36.
    EXPECT_EQ(Cells(35, 15, 2), "Е ");
    EXPECT_EQ(Row(18), std::string(50, '-'));
    for (int y = 7; y <= 17; ++y) {
        EXPECT_EQ(Cells(37, y, 6), "  ****") << y;
        EXPECT_NE(Cells(6, y, 1), " ") << y;
    }
    ExpectCursor(1, 19);
}

struct EntryCase {
    const char* what;
    int row;
    const char* typed;
    // Whether the entry ended by itself; false means that it still waited for input after the last
    // key.
    bool complete;
    const char* countCell;  // columns 38-42
    const char* loadCell;   // columns 45-49
};

// The cells show running totals: the count changes as soon as a group's count is accepted, the
// load only after its load factor. So a case that stops between the two shows a new count beside
// the old load.
TEST_F(DialogueTest, RunningCellsOfAnEntry) {
    // The load is the mean weighted by count: 12 at 0.5 and 8 at 0.7 give (6 + 5.6) / 20 = 0.58. A
    // negative group takes elements away again: (10 * 0.4 - 5 * 0.2) / 5 = 0.60. The sum 30000 +
    // 3000 = 33000 exceeds 32767, so the second group is refused and the 30000 stay. Types with a
    // fixed load ask for one count and show 1.00 even for 0.
    const EntryCase cases[] = {
        {"before any group", 1, "", false, "    0", " 0.00"},
        {"count of the first group", 1, "12\r", false, "   12", " 0.00"},
        {"first group", 1, "12\r0.5\r", false, "   12", " 0.50"},
        {"second group", 1, "12\r0.5\r8\r0.7\r", false, "   20", " 0.58"},
        {"closing 0", 1, "12\r0.5\r8\r0.7\r0\r", true, "   20", " 0.58"},
        {"answers on one line", 1, "12 0.5 8 0.7 0\r", true, "   20", " 0.58"},
        {"letters refused, 7 taken from the same line", 1, "abc 7\r", false, "    7", " 0.00"},
        {"first count 0", 2, "0\r", true, "    0", " 0.00"},
        {"fixed load 150", 5, "150\r", true, "  150", " 1.00"},
        {"fixed load 0", 10, "0\r", true, "    0", " 1.00"},
        {"fixed load takes one count only", 11, "3 4\r", true, "    3", " 1.00"},
        {"load limits accepted", 2, "5\r0.1\r5\r0.5\r", false, "   10", " 0.30"},
        {"loads out of range refused", 2, "5\r0.09\r0.51\r0,3\rabc\r", false, "    5", " 0.00"},
        {"negative group", 3, "10\r0.4\r-5\r0.2\r", false, "    5", " 0.60"},
        {"beyond 16 bits refused", 1, "65586\r", false, "    0", " 0.00"},
        {"sum beyond 16 bits refused", 1, "30000\r0.5\r3000\r", false, "30000", " 0.50"},
    };
    for (const auto& c : cases) {
        TestBackend backend;
        Console fresh(backend);
        // Each case gets its own catalogue, console and keys, so no total or unread key carries
        // over to the next.
        ElementCatalogue entered;
        InitCatalogue(entered);
        DrawEntryTable(fresh, entered);
        backend.Type(c.typed);
        bool complete = true;
        try {
            EnterType(fresh, entered, c.row);
        } catch (const InputEnded&) {
            complete = false;
        }
        EXPECT_EQ(complete, c.complete) << c.what;
        EXPECT_EQ(Cp866ToUtf8(fresh.screen().Text(38, c.row + 6, 5)), c.countCell) << c.what;
        EXPECT_EQ(Cp866ToUtf8(fresh.screen().Text(45, c.row + 6, 5)), c.loadCell) << c.what;
        // Columns 50 to 80 must stay blank: neither cell may spill over to the right.
        EXPECT_EQ(fresh.screen().Text(50, c.row + 6, 31), std::string(31, ' ')) << c.what;
    }
}

struct QuestionCase {
    const char* what;
    int row;
    // Ends just before an answer to the question under test, so that question is still on the
    // screen when the keys run out.
    const char* typed;
    const char* rows[3];  // screen rows 19 to 21
    int cursorColumn;     // on row 21, after the prompt
};

// The three rows are reused for each question, so a new text must wipe the old one: the load
// question leaves row 20 blank where the hint stood, and the next count question covers the longer
// range text. The cursor column follows from the name: 2 blanks, 23 letters, a blank and "==>"
// make 29 cells, so the answer starts in column 30.
TEST_F(DialogueTest, QuestionScreens) {
    const char* count = " ВВЕДИТЕ  КОЛИЧЕСТВО ЭЛЕМЕНТОВ С РАВНЫМ КОЭФФ-ТОМ НАГРУЗКИ:";
    const char* hint = "       (ЕСЛИ НЕТ, ВВЕСТИ НОЛЬ)";
    const QuestionCase cases[] = {
        {"count question", 1, "", {count, hint, "  ИНТЕГРАЛЬНЫЕ МИКРОСХЕМЫ ==>"}, 30},
        {"load question, limit 0.7",
         1,
         "12\r",
         {" ВВЕДИТЕ  КОЭФФИЦИЕНТ НАГРУЗКИ ЭТИХ ЭЛЕМЕНТОВ: (0.1-0.7)", "",
          "  ИНТЕГРАЛЬНЫЕ МИКРОСХЕМЫ ==>"},
         30},
        {"load question, limit 0.5",
         2,
         "40\r",
         {" ВВЕДИТЕ  КОЭФФИЦИЕНТ НАГРУЗКИ ЭТИХ ЭЛЕМЕНТОВ: (0.1-0.5)", "", "  РЕЗИСТОРЫ МЛТ ==>"},
         20},
        {"count question covers the load question",
         1,
         "12\r0.5\r",
         {count, hint, "  ИНТЕГРАЛЬНЫЕ МИКРОСХЕМЫ ==>"},
         30},
        {"name with its double quote", 11, "", {count, hint, "  РАЗ\"ЕМЫ ==>"}, 14},
    };
    for (const auto& c : cases) {
        TestBackend backend;
        Console fresh(backend);
        DrawEntryTable(fresh, catalogue);
        backend.Type(c.typed);
        EXPECT_THROW(EnterType(fresh, catalogue, c.row), InputEnded) << c.what;
        for (int i = 0; i < 3; ++i) {
            std::string text = Cp866ToUtf8(fresh.screen().Text(1, 19 + i, 80));
            text.erase(text.find_last_not_of(' ') + 1);
            EXPECT_EQ(text, c.rows[i]) << c.what << ", row " << 19 + i;
        }
        EXPECT_EQ(fresh.screen().Column(), c.cursorColumn) << c.what;
        EXPECT_EQ(fresh.screen().Row(), 21) << c.what;
    }
}

// Reading a number skips empty lines without refusing them, so the question is not drawn again.
// Two Enters take the cursor from row 21 to row 23.
TEST_F(DialogueTest, EmptyLineAtANumberQuestionOnlyMovesDown) {
    EXPECT_FALSE(EnterRow(1, "\r\r"));
    ExpectCursor(1, 23);
    EXPECT_EQ(Row(21), "  ИНТЕГРАЛЬНЫЕ МИКРОСХЕМЫ ==>");
}

TEST_F(DialogueTest, CorrectionLoop) {
    // Leaves a finished entry in row 3, so that the correction below has something to replace.
    ASSERT_TRUE(EnterRow(3, "40\r0.4\r0\r"));
    keys.Type("Dx");  // any key but Y or N asks again
    EXPECT_THROW(CorrectEntries(console, catalogue), InputEnded);
    EXPECT_EQ(Row(19), "ИСПРАВИТЬ ? (Y/N)=>");
    EXPECT_EQ(Row(20), "");
    EXPECT_EQ(Row(21), "");
    // The refused D and x have not moved the cursor: it still waits behind the prompt, one blank
    // after the arrow.
    ExpectCursor(21, 19);

    // Y, then numbers outside 1-11 ask again on the next row; 3 re-enters row 3.
    keys.Type("Y0\r12\r3\r");
    // Row 3 shows 0 and 0.00 instead of the 40 and 0.40 entered before: a correction starts the
    // row afresh and does not add to it. The refused 0 and 12 used up rows 20 and 21, so the
    // accepted 3 is on row 22.
    EXPECT_THROW(CorrectEntries(console, catalogue), InputEnded);
    EXPECT_EQ(Cells(38, 9, 12), "    0   0.00");
    EXPECT_EQ(Row(22), "НОМЕР ИСПРАВЛЯЕМОГО ЭЛЕМЕНТА (1-11) => 3");
    EXPECT_EQ(Row(19), " ВВЕДИТЕ  КОЛИЧЕСТВО ЭЛЕМЕНТОВ С РАВНЫМ КОЭФФ-ТОМ НАГРУЗКИ:");

    // The new call asks whether to correct once more. After the entry's closing 0 the same
    // question returns, and n ends the loop, so this call comes back without InputEnded.
    keys.Type("Y3\r5\r0.3\r0\rn");
    CorrectEntries(console, catalogue);
    EXPECT_EQ(CatalogueRow(catalogue, 3).count, 5);
    EXPECT_EQ(CatalogueRow(catalogue, 3).loadFactor, 0.3);
    EXPECT_EQ(Cells(38, 9, 12), "    5   0.30");
}

// Refused answers stay readable above the repeated question, both a word that is no number and a
// number outside the range.
TEST_F(DialogueTest, RowNumberQuestionRepeatsOnTheNextRow) {
    keys.Type("Yabc\r0\r");
    EXPECT_THROW(CorrectEntries(console, catalogue), InputEnded);
    EXPECT_EQ(Row(20), "НОМЕР ИСПРАВЛЯЕМОГО ЭЛЕМЕНТА (1-11) => abc");
    EXPECT_EQ(Row(21), "НОМЕР ИСПРАВЛЯЕМОГО ЭЛЕМЕНТА (1-11) => 0");
    EXPECT_EQ(Row(22), "НОМЕР ИСПРАВЛЯЕМОГО ЭЛЕМЕНТА (1-11) =>");
}

// The expected values stand in the order in which the questions are answered: two whole numbers of
// 16 bits, then a real.
struct ConditionsCase {
    const char* what;
    const char* typed;
    std::int16_t Ts, Tp;
    double T;
};

TEST_F(DialogueTest, Conditions) {
    // A refused token leaves the rest of its line to be read, so "abc 50" still gives 50, but an
    // accepted number discards what follows it, so the 7 in "20 7" never reaches the next
    // question. Wrapped to 16 bits, 65586 would become 50 and 65556 would become 20, both within
    // the limits; the values typed after them are the same, so the check on unread keys is what
    // tells the two apart.
    const ConditionsCase cases[] = {
        {"worked example", "50\r20\r1000\r", 50, 20, 1000},
        {"limits refused", "39\r61\r40\r4\r36\r5\r0\r100001\r0.5\r", 40, 5, 0.5},
        {"upper limits", "60\r35\r100000\r", 60, 35, 100000},
        {"rest of the line discarded", "45 abc\r20 7\r1000 x\r", 45, 20, 1000},
        {"bad token, number from the same line", "abc 50\rx 20\r, 1000.5\r", 50, 20, 1000.5},
        {"beyond 16 bits refused, not wrapped", "65586\r50\r65556\r20\r1e9\r1000\r", 50, 20, 1000},
    };
    for (const auto& c : cases) {
        TestBackend backend;
        Console fresh(backend);
        backend.Type(c.typed);
        DialogueValues values;
        AskConditions(fresh, values);
        EXPECT_EQ(values.Ts, c.Ts) << c.what;
        EXPECT_EQ(values.Tp, c.Tp) << c.what;
        EXPECT_EQ(values.T, c.T) << c.what;
        // Unread keys would mean that a wrong token had been accepted early and the questions had
        // ended too soon.
        EXPECT_EQ(backend.Remaining(), 0u) << c.what;
    }
}

// InputEnded abandons the whole call, so each new call starts at the first question and the
// earlier answers are typed again. All three questions appear on row 19, one in place of the
// other.
TEST_F(DialogueTest, ConditionQuestions) {
    EXPECT_THROW(
        {
            DialogueValues values;
            AskConditions(console, values);
        },
        InputEnded);
    EXPECT_EQ(Row(19), " ВВЕДИТЕ  МАКСИМАЛЬНУЮ РАБОЧУЮ ТЕМПЕРАТУРУ ИЗДЕЛИЯ (40-60) =>");
    ExpectCursor(62, 19);
    keys.Type("50\r");
    EXPECT_THROW(
        {
            DialogueValues values;
            AskConditions(console, values);
        },
        InputEnded);
    EXPECT_EQ(Row(19), " ВВЕДИТЕ  ТЕМПЕРАТУРУ ПЕРЕГРЕВА НАГРЕТОЙ ЗОНЫ  (5-35) =>");
    ExpectCursor(58, 19);
    keys.Type("50\r20\r");
    EXPECT_THROW(
        {
            DialogueValues values;
            AskConditions(console, values);
        },
        InputEnded);
    EXPECT_EQ(Row(19), " ВВЕДИТЕ  ВРЕМЯ ДЛЯ ВЕРОЯТНОСТИ БЕЗОТКАЗНОЙ РАБОТЫ (1-100000)=>");
    keys.Type("50\r20\r1000\r");
    DialogueValues values;
    AskConditions(console, values);
    // After the last answer the cursor rests at the start of row 20, with nothing left of the
    // entry questions below it.
    ExpectCursor(1, 20);
    EXPECT_EQ(Row(20), "");
    EXPECT_EQ(Row(21), "");
}

// Plays the help and the entries in one go, so the steps must hand over to each other without
// losing or inventing a key.
TEST_F(DialogueTest, WholeDialogueOfTheWorkedExample) {
    using testing::Answers;
    keys.Type(testing::HelpAnswers(Answers::Typed) +
              testing::EntryAnswers(Answers::Typed, "Петров П.П."));
    const DialogueOutcome outcome = RunDialogue(console, SystemTargets());
    // The values below mean something only if the dialogue ran to its end, so a failure stops the
    // test here.
    ASSERT_EQ(outcome.failure, std::nullopt);
    const DialogueValues& v = outcome.values;
    EXPECT_EQ(Cp866ToUtf8(v.performer), "Петров П.П.");
    // Empty because the help text was not saved, so no file name was asked for.
    EXPECT_EQ(v.fileName, "");
    EXPECT_EQ(v.Ts, 50);
    EXPECT_EQ(v.Tp, 20);
    EXPECT_EQ(v.T, 1000);
    const std::int16_t counts[] = {20, 40, 0, 0, 0, 10, 0, 0, 0, 150, 0};
    // Types 5, 10 and 11 have a fixed load and hold 1 even with a count of 0, while the other
    // types without elements hold 0. The mean 0.58 comes from a division, hence the comparison
    // with a small tolerance.
    const double loads[] = {0.58, 0.3, 0, 0, 1, 0.4, 0, 0, 0, 1, 1};
    for (int r = 1; r <= ElementTypeCount; ++r) {
        EXPECT_EQ(CatalogueRow(v.catalogue, r).count, counts[r - 1]) << r;
        EXPECT_DOUBLE_EQ(CatalogueRow(v.catalogue, r).loadFactor, loads[r - 1]) << r;
    }
    EXPECT_EQ(Cells(38, 7, 12), "   20   0.58");
    EXPECT_EQ(Cells(38, 16, 12), "  150   1.00");
    ExpectCursor(1, 20);
    EXPECT_EQ(keys.Remaining(), 0u);
}

}  // namespace
}  // namespace relcalc

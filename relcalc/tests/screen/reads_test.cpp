// The reads of the input buffer, driven by the test backend.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "core/cp866.h"
#include "screen/console.h"
#include "tests/support/test_backend.h"

namespace relcalc {
namespace {

std::string Utf8(std::string_view cp866) {
    return Cp866ToUtf8(cp866);
}

// One read and what it must give: an integer, a real, or an error (nullopt).
struct IntRead {
    std::optional<std::int16_t> value;
};
// A type of its own, so that the alternative held by a Read says which of the console's two number
// reads is called.
struct RealRead {
    std::optional<double> value;
};
using Read = std::variant<IntRead, RealRead>;

// The reads run in order on one console, so a case also covers what one read leaves in the buffer
// for the next.
struct NumberCase {
    const char* name;
    const char* typed;
    std::vector<Read> reads;
};

// Test names show the case's name, not its bytes.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

class NumberReads : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberReads, GiveTheValuesInOrder) {
    TestBackend keys;
    keys.Type(GetParam().typed);
    Console console(keys);
    for (const Read& read : GetParam().reads) {
        if (const auto* i = std::get_if<IntRead>(&read)) {
            EXPECT_EQ(console.ReadInteger(), i->value);
        } else {
            EXPECT_EQ(console.ReadReal(), std::get<RealRead>(read).value);
        }
    }
    EXPECT_EQ(keys.Remaining(), 0u);
}

const std::nullopt_t kError = std::nullopt;

// "$" marks hexadecimal: $1F is 16 + 15 = 31. A refused token is used up, so "abc 7" gives an
// error and then 7 from the same line. A comma does not end a token: "0,3" is refused whole, and
// the second error of that case is for "abc".
INSTANTIATE_TEST_SUITE_P(
    Tokens, NumberReads,
    ::testing::Values(
        NumberCase{"Decimal", "12\r", {IntRead{12}}},
        NumberCase{"Signed", "+12 -7\r", {IntRead{12}, IntRead{-7}}},
        NumberCase{"Hexadecimal", "$1F\r", {IntRead{31}}},
        NumberCase{"IntegerRefusesAFraction", "1.5\r", {IntRead{kError}}},
        NumberCase{"IntegerRefusesTrailingLetters", "12abc\r", {IntRead{kError}}},
        NumberCase{"EmptyLinesOnlyWait", "\r\r   12\r", {IntRead{12}}},
        NumberCase{"ControlCharactersAreSkippedLikeBlanks", "\t12\r", {IntRead{12}}},
        NumberCase{"RefusedTokenLeavesTheRestOfItsLine", "abc 7\r", {IntRead{kError}, IntRead{7}}},
        NumberCase{"CountAndLoadOnOneLine", "12 0.5\r", {IntRead{12}, RealRead{0.5}}},
        NumberCase{"RealForms",
                   "0.5 .5 5E-1 -0.5E0\r",
                   {RealRead{0.5}, RealRead{0.5}, RealRead{0.5}, RealRead{-0.5}}},
        NumberCase{
            "RealRefusesDecimalCommaAndLetters", "0,3 abc\r", {RealRead{kError}, RealRead{kError}}},
        NumberCase{
            "OneNumberPerLineAcrossLines", "8\r0.7\r0\r", {IntRead{8}, RealRead{0.7}, IntRead{0}}}),
    [](const auto& info) { return info.param.name; });

// Each empty line moves the cursor to column 1 of the next row: from row 19 to 20, then 21, where
// the 5 is echoed; its own Enter leads to row 22.
TEST(Reads, EmptyLinesMoveTheCursorDownWhileWaiting) {
    TestBackend keys;
    keys.Type("\r\r5\r");
    Console console(keys);
    console.MoveTo(30, 19);
    EXPECT_EQ(console.ReadInteger(), 5);
    EXPECT_EQ(console.screen().Text(1, 21, 1), "5");
    EXPECT_EQ(console.screen().Row(), 22);
    EXPECT_EQ(console.screen().Column(), 1);
}

TEST(Reads, TheCharacterAfterATokenStaysForSkipLine) {
    // "45 abc": 45 is taken, the rest of the line is discarded by SkipLine,
    // and the next read waits for a new line.
    TestBackend keys;
    keys.Type("45 abc\r7\r");
    Console console(keys);
    EXPECT_EQ(console.ReadInteger(), 45);
    // Drops " abc"; without this the next read would find that token and refuse it.
    console.SkipLine();
    EXPECT_EQ(console.ReadInteger(), 7);
}

TEST(Reads, ReadTextCutsAndLeavesTheRestOfTheLine) {
    TestBackend keys;
    keys.Type("abcdefghijklmnopqrst\rnext\r");
    Console console(keys);
    EXPECT_EQ(console.ReadText(14), "abcdefghijklmn");
    EXPECT_EQ(console.ReadText(14), "opqrst");
    // ReadText stops before the line's end, even when it returns the last characters, so this only
    // removes that end. Had the end been taken, SkipLine would wait for a new line and use up
    // "next".
    console.SkipLine();
    EXPECT_EQ(console.ReadText(14), "next");
}

TEST(Reads, ReadTextOfAnEmptyLineIsEmpty) {
    TestBackend keys;
    keys.Type("\r");
    Console console(keys);
    EXPECT_EQ(console.ReadText(80), "");
    // The line's end is still in the buffer and is all this takes; with an empty buffer it would
    // ask for more keys and end in InputEnded.
    console.SkipLine();
    EXPECT_EQ(keys.Remaining(), 0u);
}

TEST(Reads, SkipLineWithAnEmptyBufferWaitsForALineAndIgnoresIt) {
    TestBackend keys;
    keys.Type("ignored text\r3\r");
    Console console(keys);
    console.SkipLine();
    EXPECT_EQ(console.ReadInteger(), 3);
}

TEST(Reads, KeyPressBypassesTheBuffer) {
    TestBackend keys;
    keys.Type("12 5\ry");
    Console console(keys);
    EXPECT_EQ(console.ReadInteger(), 12);
    EXPECT_EQ(console.ReadKeyPress(), 'y');
    EXPECT_EQ(console.ReadInteger(), 5);  // still in the buffer: no key was needed
    EXPECT_EQ(keys.Remaining(), 0u);
}

TEST(Reads, KeyPressHasNoEchoAndANonCharacterKeyIsNoLetter) {
    TestBackend keys;
    keys.Press(Key::Special()).Type("Д\r");
    Console console(keys);
    EXPECT_EQ(console.ReadKeyPress(), 0);
    // The result is the CP866 code, 0x84 for this letter. A signed char would turn it into -124,
    // so the expected value is masked back to 132.
    EXPECT_EQ(console.ReadKeyPress(), Utf8ToCp866("Д")[0] & 0xFF);
    EXPECT_EQ(console.ReadKeyPress(), keys::kEnter);
    EXPECT_EQ(console.screen().Column(), 1);
    EXPECT_EQ(console.screen().Text(1, 1, 3), "   ");
}

struct EditCase {
    const char* name;
    std::vector<Key> keys;  // the second line, after "previous\r"
    const char* line;       // what the buffer holds for it (UTF-8)
};

// Test names show the case's name, not its bytes.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

// Types the text into a backend of its own and reads the keys back, so a case holds the same keys
// that Type produces.
std::vector<Key> K(std::string_view utf8) {
    TestBackend keys;
    keys.Type(utf8);
    std::vector<Key> out;
    Screen screen;
    while (keys.Remaining() > 0)
        out.push_back(keys.ReadKey(screen));
    return out;
}

// Joins typed text and single keys in order. The left side is taken by value and extended, so the
// operands stay as they were.
std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Key> C(std::uint8_t code) {
    return {Key::Char(code)};
}

class LineEditing : public ::testing::TestWithParam<EditCase> {};

// The first line is entered on row 1 and becomes the previous line that Ctrl-D and Ctrl-F copy
// from. The case's keys then build the second line on row 2, and the Enter added to them ends it
// with the cursor on row 3.
TEST_P(LineEditing, BuildsTheLineAndItsEcho) {
    TestBackend keys;
    keys.Type("previous\r");
    for (const Key key : GetParam().keys + K("\r"))
        keys.Press(key);
    Console console(keys);
    console.SkipLine();
    EXPECT_EQ(Utf8(console.ReadText(126)), GetParam().line);
    // The echo on row 2 shows exactly the line, the erased cells blank.
    const std::string expected = GetParam().line;
    // The padding counts CP866 bytes, one for each cell. "Иванов И.И." has 11 characters but 19
    // bytes in UTF-8, which would give 1 blank instead of 9.
    EXPECT_EQ(Utf8(console.screen().Text(1, 2, 20)),
              expected + std::string(20 - Utf8ToCp866(expected).size(), ' '));
    EXPECT_EQ(console.screen().Row(), 3);
}

// Ctrl-D copies the character of the previous line at the place the new line has reached: after
// "PR" the third and fourth of "previous", so "PRev". Ctrl-F copies from there to the end. After
// the nine characters of "previous!" nothing is left to copy. The euro sign has no CP866 code and
// adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditing,
    ::testing::Values(
        EditCase{"Plain", K("Иванов И.И."), "Иванов И.И."},
        EditCase{"BackspaceRemovesTheLastCharacter", K("12") + C(keys::kBackspace) + K("3"), "13"},
        EditCase{"DeleteAndCtrlSActLikeBackspace", K("abc") + C(keys::kDelete) + C(keys::kCtrlS),
                 "a"},
        EditCase{"BackspaceOnAnEmptyLineDoesNothing", C(keys::kBackspace) + K("x"), "x"},
        EditCase{"EscapeRemovesAll", K("wrong") + C(keys::kEscape) + K("ok"), "ok"},
        EditCase{"CtrlARemovesAll", K("wrong") + C(keys::kCtrlA), ""},
        EditCase{"CtrlDBringsBackOneCharacterOfThePreviousLine",
                 K("PR") + C(keys::kCtrlD) + C(keys::kCtrlD), "PRev"},
        EditCase{"CtrlFBringsBackTheRestOfThePreviousLine", K("pre") + C(keys::kCtrlF), "previous"},
        EditCase{"CtrlDPastThePreviousLineDoesNothing", K("previous!") + C(keys::kCtrlD),
                 "previous!"},
        EditCase{"OtherControlAndSpecialKeysInsertNothing",
                 K("a") + C(0x02) + C('\t') + std::vector<Key>{Key::Special()} + K("b€c"), "abc"}),
    [](const auto& info) { return info.param.name; });

TEST(Reads, ALineTakesAtMost126Characters) {
    TestBackend keys;
    // Four more than fit: the surplus is dropped, but the Enter after it still ends the line.
    // ReadText allows 200, so the limit comes from the line and not from the read.
    keys.Type(std::string(130, '7') + "\r");
    Console console(keys);
    EXPECT_EQ(console.ReadText(200), std::string(126, '7'));
}

TEST(Reads, EchoIsInTheCurrentColoursAndWrapsOnToTheNextRow) {
    TestBackend keys;
    // From column 26, 55 characters fill row 3 up to column 80 and the other 5 take columns 1 to 5
    // of row 4; Enter then leads to row 5.
    keys.Type(std::string(60, 'x') + "\r");
    Console console(keys);
    console.SetColours(kYellow, kBlue);
    console.MoveTo(26, 3);
    console.ReadText(80);
    EXPECT_EQ(console.screen().At(80, 3), (Cell{'x', 0x1E}));
    EXPECT_EQ(console.screen().At(5, 4), (Cell{'x', 0x1E}));
    EXPECT_EQ(console.screen().At(6, 4).ch, ' ');
    EXPECT_EQ(console.screen().Row(), 5);
}

TEST(Reads, EnterOnTheLastRowScrolls) {
    TestBackend keys;
    keys.Type("2\r");
    Console console(keys);
    console.MoveTo(1, 24);
    console.Write("question");
    // The answer is echoed on row 25, so its Enter scrolls: the question goes from row 24 to 23,
    // the answer from 25 to 24, and the cursor stays on row 25.
    console.MoveTo(1, 25);
    EXPECT_EQ(console.ReadInteger(), 2);
    EXPECT_EQ(console.screen().Text(1, 23, 8), "question");
    EXPECT_EQ(console.screen().Text(1, 24, 1), "2");
    EXPECT_EQ(console.screen().Row(), 25);
}

TEST(Reads, InterruptKeyWritesCaretCAndALineEndInAnyRead) {
    struct Case {
        void (*read)(Console&);
        const char* typedFirst;  // echoed before the interrupt key
    };
    const Case cases[] = {
        {[](Console& c) { c.ReadInteger(); }, "12"},
        {[](Console& c) { c.ReadText(14); }, "ab"},
        {[](Console& c) { c.SkipLine(); }, ""},
        {[](Console& c) { c.ReadKeyPress(); }, ""},
    };
    for (const Case& c : cases) {
        TestBackend keys;
        keys.Type(c.typedFirst).Press(keys::kCtrlC).Type("\r");
        Console console(keys);
        console.MoveTo(1, 10);
        EXPECT_THROW(c.read(console), Interrupted);
        // The echo began in column 1, so the caret stands right after it: column 3 after "12",
        // column 1 for the reads with nothing typed.
        const int column = 1 + static_cast<int>(std::string_view(c.typedFirst).size());
        EXPECT_EQ(console.screen().Text(column, 10, 2), "^C");
        EXPECT_EQ(console.screen().Row(), 11);
        EXPECT_EQ(console.screen().Column(), 1);
    }
}

// A backend that keeps the answers of a run (the page's download of them)
// is told each line as it was entered, edits done, and each key read on its
// own; an interrupted read gives nothing.
TEST(Reads, EachAnswerIsToldToTheBackendAsTaken) {
    struct Recording : TestBackend {
        std::vector<std::string> taken;
        void TookLine(std::string_view line) override { taken.push_back("line " + Utf8(line)); }
        void TookKey(Key key) override {
            const std::string character(1, static_cast<char>(key.code));
            taken.push_back(key.kind == Key::Kind::Special ? "special" : "key " + Utf8(character));
        }
    };
    Recording keys;
    // The x is erased before Enter, so the line is told as "12 5", and once, although two reads
    // take their numbers from it.
    keys.Type("12x").Press(keys::kBackspace).Type(" 5\r");
    keys.Type("N").Press(Key::Special()).Press(keys::kCtrlD).Press(keys::kCtrlF).Type("\r");
    keys.Type("Иван").Press(keys::kCtrlC);
    Console console(keys);
    EXPECT_EQ(console.ReadInteger(), 12);
    EXPECT_EQ(console.ReadKeyPress(), 'N');  // the buffer still holds " 5"
    EXPECT_EQ(console.ReadInteger(), 5);
    EXPECT_EQ(console.ReadKeyPress(), 0);
    // Removes the end that the read of 5 left; otherwise ReadText would return an empty line.
    console.SkipLine();
    EXPECT_EQ(Utf8(console.ReadText(80)), "12 5");  // Ctrl-D and Ctrl-F: the previous line
    console.SkipLine();
    EXPECT_THROW(console.ReadText(80), Interrupted);
    EXPECT_EQ(keys.taken, (std::vector<std::string>{"line 12 5", "key N", "special", "line 12 5"}));
}

TEST(Reads, EndOfTheKeysEndsTheReadInsteadOfLooping) {
    TestBackend keys;
    keys.Type("abc\r");
    Console console(keys);
    // An invalid answer, then no more input: the question cannot loop.
    EXPECT_EQ(console.ReadInteger(), std::nullopt);
    // Only the refused line's end is left in the buffer, so another line is needed and no keys
    // remain.
    EXPECT_THROW(console.ReadInteger(), InputEnded);
    EXPECT_THROW(console.ReadKeyPress(), InputEnded);
}

TEST(Reads, FailureMessageGoesOnTheScreenAtTheCursor) {
    TestBackend keys;
    Console console(keys);
    console.MoveTo(1, 23);
    console.ShowFailure("Runtime error 003 at WriteReport.");
    EXPECT_EQ(console.screen().Text(1, 23, 33), "Runtime error 003 at WriteReport.");
    EXPECT_EQ(console.screen().Row(), 24);
}

}  // namespace
}  // namespace relcalc

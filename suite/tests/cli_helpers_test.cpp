// The command-line helpers the three programs share, on their own: echoing an
// argument safely, and telling Qt's options from the program's arguments.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "suite/printable.h"
#include "suite/qt_options.h"

namespace {

// Well-formed UTF-8 from U+00A0 up passes unchanged. Line feed, carriage return and tab get short
// escapes, while other controls and each byte of a broken sequence become \xNN, so the surrogate
// ED A0 80 gives three escapes. A backslash is doubled, which keeps a typed \x1B distinct from a
// real escape byte. The nul case passes its length, 4, because a plain literal would end at the
// nul.
TEST(Printable, EscapesControlsAndBrokenUtf8AndKeepsEveryOtherCharacter) {
    const struct {
        const char* name;
        std::string text, shown;
    } cases[] = {
        {"plain", "report.txt", "report.txt"},
        {"cyrillic and other scripts", "отчёт 日本 \xF0\x9F\x98\x80",
         "отчёт 日本 \xF0\x9F\x98\x80"},
        {"colour sequence", "\x1B[31mred", "\\x1B[31mred"},
        {"window title sequence", "\x1B]0;owned\x07", "\\x1B]0;owned\\x07"},
        {"line breaks and tab", "a\nb\rc\td", "a\\nb\\rc\\td"},
        {"nul and del", std::string("a\0b\x7F", 4), "a\\x00b\\x7F"},
        {"backslash", "a\\x1B", "a\\\\x1B"},
        {"c1 control sequence introducer",
         "\xC2\x9B"
         "2J",
         "\\xC2\\x9B2J"},
        {"first character after c1", "\xC2\xA0", "\xC2\xA0"},
        {"lone continuation byte",
         "a\x9B"
         "b",
         "a\\x9Bb"},
        {"invalid byte", "\xFF", "\\xFF"},
        {"cut sequence", "\xD0", "\\xD0"},
        {"overlong encoding", "\xC0\x9B", "\\xC0\\x9B"},
        {"encoded surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"beyond unicode", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"empty", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(suite::Printable(c.text), c.shown) << c.name;
}

// argv as a program gets it: writable pointers and a null pointer at the end.
struct Argv {
    // The pointers refer into `strings`, so that vector must not change afterwards, and a copied
    // Argv would still point at the original's text.
    explicit Argv(std::vector<std::string> args) : strings(std::move(args)) {
        strings.insert(strings.begin(), "program");
        // Taken only after the insertion, which moves the strings and would leave earlier pointers
        // stale.
        for (std::string& s : strings)
            pointers.push_back(s.data());
        pointers.push_back(nullptr);
    }
    // Counts the program name but not the closing null pointer.
    int argc() const { return int(strings.size()); }
    std::vector<std::string> strings;
    std::vector<char*> pointers;
};

// The result is an index into argv, so four arguments that are all Qt's give 5, which equals argc.
// An option lacking its value stops the scan, as does "--".
TEST(QtOptions, FirstNonQtArgumentSkipsEveryDocumentedOptionAndItsValue) {
    const struct {
        std::vector<std::string> args;
        int first;  // 1-based; the number of arguments plus one when all are Qt's
    } cases[] = {
        {{}, 1},
        {{"-platform", "offscreen", "-display", ":1"}, 5},
        {{"-geometry", "300x200+10+10", "-title", "T", "-name", "n", "-visual", "v"}, 9},
        {{"--display", ":1", "-style=Fusion", "-session=s", "-reverse", "-nograb"}, 7},
        {{"-qwindowtitle", "--help", "unit"}, 3},  // a value is never an argument
        {{"-platform", "offscreen", "unit"}, 3},
        {{"unit", "-display", ":1"}, 1},
        {{"-display"}, 1},  // its value is missing
        {{"--"}, 1},
        {{"-x"}, 1},
    };
    for (const auto& c : cases) {
        Argv argv(c.args);
        EXPECT_EQ(suite::FirstNonQtArgument(argv.argc(), argv.pointers.data()), c.first)
            << testing::PrintToString(c.args);
    }
}

// Unlike the scan above, this removes Qt's options after a program argument too, and drops a final
// -display without its value. Everything from "--" on stays.
TEST(QtOptions, DropQtOptionsLeavesOnlyTheProgramsArguments) {
    const struct {
        std::vector<std::string> args, left;
    } cases[] = {
        {{"-display", ":1", "unit"}, {"unit"}},
        {{"unit", "--geometry", "10x10", "-title", "T"}, {"unit"}},
        {{"/p", "unit", "-name", "n", "-visual", "v", "printer"}, {"/p", "unit", "printer"}},
        {{"-stylesheet=a.qss", "-reverse", "-dograb"}, {}},
        {{"-display"}, {}},
        {{"-display", ":1", "--", "-display", "x"}, {"--", "-display", "x"}},
        {{"-p", "unit", "--x"}, {"-p", "unit", "--x"}},
    };
    for (const auto& c : cases) {
        Argv argv(c.args);
        // A variable of its own, because the call lowers it to the number of pointers kept: for
        // -display :1 unit it goes from 4 to 2.
        int argc = argv.argc();
        suite::DropQtOptions(argc, argv.pointers.data());
        std::vector<std::string> left(argv.pointers.begin() + 1, argv.pointers.begin() + argc);
        EXPECT_EQ(left, c.left) << testing::PrintToString(c.args);
        // The shortened array must still end in a null pointer, as argv does.
        EXPECT_EQ(argv.pointers[argc], nullptr);
    }
}

}  // namespace

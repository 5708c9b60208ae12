// The message of a rejected text: the text echoed as the edit box shows it,
// cut short, and isolated from the words of the message around it.
#include <gtest/gtest.h>

#include <string>

#include "core/failure.h"

namespace vibrosel {
namespace {

// One row: the rejected text and its expected echo, which includes the isolating characters and,
// after a cut, the ellipsis behind the closing one.
struct EchoCase {
    const char* name;
    std::string typed;
    std::string echoed;  // between the quotes of the message
};

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// One short of the 200 characters echoed, so the next character is the last one kept: of "жж" the
// first survives whole and the second is dropped. It must stand above the table, because the
// globals of a file are initialized from top to bottom.
const std::string kX199 = Repeat("x", 199);

// An isolate left open in the text gets its own closing U+2069, even where the cut removed the
// typed one. A stray U+2069 would end the outer isolate early, so an extra U+2068 goes in front to
// pair with it.
const EchoCase kEchoes[] = {
    {"plain", "abc", "\u2068abc\u2069"},
    {"empty", "", "\u2068\u2069"},
    {"blanks_kept", " 1 5 ", "\u2068 1 5 \u2069"},
    {"markup_kept", "<a href=\"x\">y</a>", "\u2068<a href=\"x\">y</a>\u2069"},
    {"override_inside", "\u202Eabc", "\u2068\u202Eabc\u2069"},
    {"controls_as_blanks", "a\nb\rc\ad\te", "\u2068a b c d\te\u2069"},
    {"separators_as_blanks", "x\u2028y\u2029z\u0085w", "\u2068x y z w\u2069"},
    {"own_isolate_closed", "\u2066a\u2069b", "\u2068\u2066a\u2069b\u2069"},
    {"stray_pop_opens_one_more", "\u2069\u202Eabc", "\u2068\u2068\u2069\u202Eabc\u2069"},
    {"open_isolate_closed_too", "\u2067\u2068abc", "\u2068\u2067\u2068abc\u2069\u2069\u2069"},
    {"exactly_the_limit", Repeat("x", 200), "\u2068" + Repeat("x", 200) + "\u2069"},
    {"one_over", Repeat("x", 201), "\u2068" + Repeat("x", 200) + "\u2069…"},
    {"cut_keeps_two_byte_character", kX199 + "жж", "\u2068" + kX199 + "ж\u2069…"},
    {"cut_keeps_four_byte_character", kX199 + "😀😀", "\u2068" + kX199 + "😀\u2069…"},
    {"cut_isolate_still_closed", kX199 + "\u2067a\u2069", "\u2068" + kX199 + "\u2067\u2069\u2069…"},
    {"line_breaks_count_once", Repeat("\r", 200), "\u2068" + Repeat(" ", 200) + "\u2069"},
};

TEST(InvalidTextFailure, EchoesTheTextAsTheEditBoxShowsItCutAndIsolated) {
    for (const EchoCase& c : kEchoes) {
        SCOPED_TRACE(c.name);
        Failure failure = InvalidTextFailure(c.typed);
        EXPECT_EQ(failure.kind, FailureKind::InvalidText);
        EXPECT_EQ(failure.message, "'" + c.echoed + "' is not a valid floating point value");
    }
}

TEST(InvalidTextFailure, AMegabyteOfTextGivesAShortMessage) {
    // 2^20 digits go in, yet only the first kEchoLimit of them may reach the message.
    Failure failure = InvalidTextFailure(std::string(1 << 20, '7'));
    EXPECT_EQ(failure.message, "'\u2068" + std::string(kEchoLimit, '7') +
                                   "\u2069…' is not a valid floating point value");
}

}  // namespace
}  // namespace vibrosel

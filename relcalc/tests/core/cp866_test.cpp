/*
 * Checks conversion between CP866, Unicode and UTF-8, for single characters, whole strings and
 * literals converted at compile time. Two entry points treat trouble differently: Utf8ToCp866
 * substitutes a question mark for a character the code page lacks, while InputToCp866 drops it and
 * also accepts bytes that are already CP866.
 */
#include "core/cp866.h"

#include <gtest/gtest.h>

#include <string>

namespace relcalc {
namespace {

// A full round trip also proves that no two bytes share a Unicode character.
TEST(Cp866Test, EveryByteRoundTripsThroughUnicode) {
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t c = Cp866ToUnicode(static_cast<unsigned char>(byte));
        const auto back = UnicodeToCp866(c);
        ASSERT_TRUE(back.has_value()) << byte;
        EXPECT_EQ(*back, byte);
    }
}

TEST(Cp866Test, KnownLettersAndSigns) {
    struct Case {
        unsigned char byte;
        char32_t unicode;
    };
    // Lower-case Cyrillic is split in CP866: the run from 0xA0 ends at 0xAF, and the rest starts
    // at 0xE0. The cases sit on both sides of that gap.
    const Case cases[] = {
        {0x80, U'А'}, {0x9F, U'Я'},      {0xA0, U'а'}, {0xAF, U'п'}, {0xE0, U'р'},
        {0xEF, U'я'}, {0xF0, U'Ё'},      {0xF1, U'ё'}, {0xFC, U'№'}, {0xC4, U'─'},
        {0xDB, U'█'}, {0xFF, U'\u00A0'}, {0x22, U'"'}, {0x20, U' '},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp866ToUnicode(c.byte), c.unicode) << int(c.byte);
    }
}

TEST(Cp866Test, TextBothWays) {
    const std::string cp866 = Utf8ToCp866(" РАЗ\"ЕМЫ Ts=");
    // A hex escape takes in every hex digit that follows it. "T" is not one, so \x20 ends where it
    // should.
    EXPECT_EQ(cp866, "\x20\x90\x80\x87\x22\x85\x8C\x9B\x20Ts=");
    EXPECT_EQ(Cp866ToUtf8(cp866), " РАЗ\"ЕМЫ Ts=");
}

TEST(Cp866Test, TextsConvertedWhileCompiling) {
    constexpr Cp866Text letters = "АЯаяпрЁё";
    // A wrong byte here stops the build instead of failing at run time.
    static_assert(letters.view() == "\x80\x9F\xA0\xEF\xAF\xE0\xF0\xF1");
    // Signs from every part of the code page give the bytes the run-time
    // conversion gives, and come back unchanged.
    constexpr Cp866Text signs = " РАЗ\"ЕМЫ №°√ ╔═╗░▓\u00A0";
    EXPECT_EQ(std::string(signs), Utf8ToCp866(" РАЗ\"ЕМЫ №°√ ╔═╗░▓\u00A0"));
    EXPECT_EQ(Cp866ToUtf8(signs), " РАЗ\"ЕМЫ №°√ ╔═╗░▓\u00A0");
}

TEST(Cp866Test, CharactersTheCodePageLacks) {
    EXPECT_FALSE(UnicodeToCp866(U'€').has_value());
    EXPECT_FALSE(UnicodeToCp866(U'ä').has_value());
    EXPECT_EQ(Utf8ToCp866("a€b"), "a?b");
    EXPECT_EQ(InputToCp866("a€bЖ"), "ab\x86");
}

TEST(Cp866Test, InputThatIsNotUtf8IsTakenAsCp866) {
    // 0x8E 0x8A is "ОК" in CP866 and not valid UTF-8.
    EXPECT_EQ(InputToCp866("\x8E\x8A"), "\x8E\x8A");
    EXPECT_EQ(InputToCp866("ОК"), "\x8E\x8A");
}

TEST(Cp866Test, Utf8Validation) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"abc", true},
        {"Ж€𝄞", true},
        {"\xC0\xAF", false},          // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xD0", false},              // cut short
        {"\x80", false},              // lone continuation byte
        {"\xF5\x80\x80\x80", false},  // beyond U+10FFFF
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
}

TEST(Cp866Test, DecodeAdvancesOneByteOnBrokenSequence) {
    // 0xD0 announces a two-byte character, but the next byte starts another one. Skipping only the
    // broken byte lets the following call decode the intact letter at position 1.
    const std::string text = "\xD0Ж";
    std::size_t pos = 0;
    EXPECT_FALSE(DecodeUtf8(text, pos).has_value());
    EXPECT_EQ(pos, 1u);
    EXPECT_EQ(DecodeUtf8(text, pos), U'Ж');
    EXPECT_EQ(pos, text.size());
}

}  // namespace
}  // namespace relcalc

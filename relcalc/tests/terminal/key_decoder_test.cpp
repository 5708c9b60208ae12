/*
 * Checks how KeyDecoder turns a terminal's bytes into keys. Each DecodeCase pairs a byte string
 * with the keys expected from it; Decode feeds the string to a new decoder byte by byte, and a
 * single parameterised test compares the two lists, so a missing or an extra key fails as well.
 */
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/cp866.h"

namespace relcalc {
namespace {

// Feeds the bytes; a '|' stands for "no further byte came in time".
std::vector<Key> Decode(std::string_view bytes) {
    // A sequence still pending when the bytes run out is not flushed, so a case about the timeout
    // must write the '|' itself.
    KeyDecoder decoder;
    std::vector<Key> keys;
    for (const char c : bytes) {
        const auto key = c == '|' ? decoder.Flush() : decoder.Feed(static_cast<std::uint8_t>(c));
        // Most bytes of a sequence give no key yet: the three bytes of "\x1b[A" add one key in
        // total.
        if (key) keys.push_back(*key);
    }
    return keys;
}

// Only the first byte is kept, so the argument must be a single character that CP866 has.
std::uint8_t Cp(const char* utf8) {
    return static_cast<std::uint8_t>(Utf8ToCp866(utf8)[0]);
}

struct DecodeCase {
    const char* name;
    // Filled from a plain literal, which ends at its first zero byte, so a case cannot contain
    // one.
    std::string bytes;
    std::vector<Key> keys;
};

// Test names show the case's name, not its bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyDecoderTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(KeyDecoderTest, Decodes) {
    EXPECT_EQ(Decode(GetParam().bytes), GetParam().keys);
}

// Stands for every key that is not a character; cursor and function keys are expected as the same
// value.
const Key S = Key::Special();

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDecoderTest,
    ::testing::Values(
        DecodeCase{"Ascii", "Yn", {Key::Char('Y'), Key::Char('n')}},
        DecodeCase{"EnterAsCr", "\r", {Key::Char(keys::kEnter)}},
        DecodeCase{"EnterAsLf", "\n", {Key::Char(keys::kEnter)}},
        DecodeCase{"ControlKeysPassThrough",
                   "\x7f\x08\x13\x01\x04\x06\x03",
                   {Key::Char(0x7F), Key::Char(0x08), Key::Char(0x13), Key::Char(0x01),
                    Key::Char(0x04), Key::Char(0x06), Key::Char(0x03)}},
        DecodeCase{"CyrillicToCp866", "Йя", {Key::Char(Cp("Й")), Key::Char(Cp("я"))}},
        DecodeCase{"CharacterCp866LacksIsNoCharacter", "€Y", {S, Key::Char('Y')}},
        DecodeCase{"BrokenUtf8IsDroppedAndTheNextByteTaken", "\xd0Y", {Key::Char('Y')}},
        DecodeCase{"StrayContinuationByte", "\x80", {S}},
        DecodeCase{"CursorKeys", "\x1b[A\x1b[D", {S, S}},
        DecodeCase{"FunctionKeysWithParameters", "\x1b[15~\x1b[1;5P", {S, S}},
        DecodeCase{"ApplicationModeKeys", "\x1bOP\x1bOA", {S, S}},
        // A function key whose last byte is a letter must not answer Y or N.
        DecodeCase{"SequenceEndingInYOrN", "\x1b[1;2Y\x1bON", {S, S}},
        DecodeCase{"LoneEscapeOnTimeout", "\x1b|", {Key::Char(keys::kEscape)}},
        DecodeCase{"AltWithALetterIsNoCharacter", "\x1by", {S}},
        DecodeCase{"CutOffSequenceOnTimeout", "\x1b[1|y", {S, Key::Char('y')}},
        DecodeCase{"ControlKeyEndsAPendingSequence",
                   "\x1b\x03\x1b[1\x03\x1bO\r",
                   {Key::Char(0x03), Key::Char(0x03), Key::Char(keys::kEnter)}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace relcalc

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vibrosel {

// Why a calculation ended early.
enum class FailureKind {
    InvalidText,       // an input text that the reading rule rejects
    DivisionByZero,    // a divisor of zero under a dividend that is not zero
    InvalidOperation,  // 0 / 0, the root of a negative number, or a store out of range
};

struct Failure {
    FailureKind kind;
    std::string message;  // without a closing full stop
    friend bool operator==(const Failure&, const Failure&) = default;
};

// How much of a rejected text the message echoes, in characters: a message
// box laid out around a text of a million characters freezes the window and
// outgrows the screen. The edit box keeps the whole text.
inline constexpr std::size_t kEchoLimit = 200;

// "'<text>' is not a valid floating point value", the text shown as the edit
// box shows it: cut after kEchoLimit characters with "…" added, line breaks
// and other control characters as blanks, and the whole of it inside a
// bidirectional isolate (U+2068 … U+2069), so that a right-to-left text or an
// override in it cannot reorder the words of the message around it.
Failure InvalidTextFailure(std::string_view text);

Failure ArithmeticFailure(FailureKind kind);

}  // namespace vibrosel

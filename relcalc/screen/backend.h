#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "screen/screen.h"

namespace relcalc {

// One key press. A character key carries its CP866 byte, control codes
// included (Enter is '\r'); keys that are not characters (function and cursor
// keys, a typed letter CP866 lacks) are Special and carry no code.
struct Key {
    enum class Kind : std::uint8_t { Character, Special };
    Kind kind = Kind::Character;
    std::uint8_t code = 0;

    static constexpr Key Char(std::uint8_t c) { return {Kind::Character, c}; }
    static constexpr Key Special() { return {Kind::Special, 0}; }
    bool operator==(const Key&) const = default;
};

namespace keys {
inline constexpr std::uint8_t kEnter = '\r';
inline constexpr std::uint8_t kBackspace = 0x08;
inline constexpr std::uint8_t kDelete = 0x7F;  // what most terminals send for Backspace
inline constexpr std::uint8_t kCtrlA = 0x01;
inline constexpr std::uint8_t kCtrlC = 0x03;
inline constexpr std::uint8_t kCtrlD = 0x04;
inline constexpr std::uint8_t kCtrlF = 0x06;
inline constexpr std::uint8_t kCtrlS = 0x13;
inline constexpr std::uint8_t kEscape = 0x1B;
}  // namespace keys

// Thrown by a read when the interrupt key was pressed; "^C" and a line end
// are already on the screen. The program ends with status 255.
struct Interrupted : std::exception {
    const char* what() const noexcept override { return "interrupted"; }
};

// Thrown by a read when the input has ended and no answer can come any more
// (scripted input, or the test backend running out of keys).
struct InputEnded : std::exception {
    const char* what() const noexcept override { return "input ended"; }
};

// How a wait for a descriptor ended.
enum class WaitResult { Ready, TimedOut, InterruptKey };

// Shows the screen model and delivers keys. The terminal backend draws on a
// terminal and reads raw keys; the scripted backend reads lines of standard
// input and draws nothing; the test backend plays a list of keys.
class Backend {
  public:
    virtual ~Backend() = default;

    // Shows the screen as it stands, then waits for one key. Throws
    // InputEnded when no key can come any more.
    virtual Key ReadKey(const Screen& screen) = 0;
    // Scripted input comes as whole lines: returns the next one (CP866, no
    // line end) for the line read to echo. Backends that deliver single keys
    // return nullopt, and the line is edited from keys.
    virtual std::optional<std::string> ReadWholeLine(const Screen&) { return std::nullopt; }
    // Told each answer as the console takes it: a line as it was entered
    // (CP866, edited, without its line end) and a key read on its own, so
    // that a backend can keep the answers of a run.
    virtual void TookLine(std::string_view) {}
    virtual void TookKey(Key) {}
    // Shows the screen, then waits until `fd` is ready for the poll() events
    // given, for at most timeoutMs (negative: no limit; fd -1: only the
    // time), watching the keyboard meanwhile: the interrupt key ends the wait
    // at once. A signal does not end it. This default watches no keyboard.
    virtual WaitResult Wait(const Screen& screen, int fd, short events, int timeoutMs);
    // Shows the screen now (before an exit, after a failure message).
    virtual void Show(const Screen&) {}
    // False for a backend that never shows the screen, so that the model
    // is not kept up to date for nobody.
    virtual bool ShowsScreen() const { return true; }
    // True when the standard output is the terminal that shows the screen, so
    // that text meant for the standard output goes through the screen.
    virtual bool StandardOutputIsScreen() const { return false; }
    // True when a failure message belongs on the screen; otherwise it goes to
    // the standard error.
    virtual bool FailuresOnScreen() const { return true; }
};

}  // namespace relcalc

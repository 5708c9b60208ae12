#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "screen/backend.h"
#include "screen/screen.h"

namespace relcalc {

// The console as the dialogue and the report see it: the screen operations,
// and the reads through the one input buffer. Answers that end with Enter
// come from the buffer; ReadKeyPress bypasses it.
//
// Every read may throw Interrupted (the interrupt key: "^C" and a line end
// are written at the cursor first) or InputEnded (no more input).
class Console {
  public:
    // Lines longer than this are cut while they are typed.
    static constexpr std::size_t kMaxLine = 126;

    explicit Console(Backend& backend) : backend_(backend), drawn_(backend.ShowsScreen()) {}

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    // The screen operations change the model only where a backend shows it;
    // elsewhere (scripted mode) they cost nothing.
    void ClearScreen() {
        if (drawn_) screen_.Clear();
    }
    void ClearToEndOfRow() {
        if (drawn_) screen_.ClearToEndOfRow();
    }
    void MoveTo(int column, int row) {
        if (drawn_) screen_.MoveTo(column, row);
    }
    void SetColours(int foreground, int background) {
        if (drawn_) screen_.SetColours(foreground, background);
    }
    // CP866 text; '\n' is a line end.
    void Write(std::string_view cp866) {
        if (drawn_) screen_.Write(cp866);
    }
    void WriteLine(std::string_view cp866 = {});
    // The text after `indent` blanks.
    void Write(int indent, std::string_view cp866);
    void WriteLine(int indent, std::string_view cp866);
    // Whether the screen operations are shown anywhere.
    bool Drawn() const { return drawn_; }

    // A whole number (16-bit), or nullopt for an invalid token, which is
    // consumed. Blanks, control characters and line ends before the token are
    // skipped, waiting for further lines; the character after the token stays.
    std::optional<std::int16_t> ReadInteger();
    // A real by the same token rule.
    std::optional<double> ReadReal();
    // At most n characters of the current line, without its line end; the
    // rest stays in the buffer. Waits for a line when the buffer is empty.
    std::string ReadText(std::size_t n);
    // Discards the buffer up to and including the next line end; waits for a
    // line when the buffer is empty.
    void SkipLine();
    // One key, without echo, not through the buffer. Returns its CP866
    // character; a key that is not a character gives 0 (never 'Y' or 'N').
    std::uint8_t ReadKeyPress();

    // Waits until fd is ready for the poll() events given, at most timeoutMs
    // (negative: no limit; fd -1: only the time); false when the time ran
    // out. The interrupt key ends the wait like any read (Interrupted).
    bool WaitFor(int fd, short events, int timeoutMs);

    // Whether text for the standard output goes through the screen.
    bool StandardOutputIsScreen() const { return backend_.StandardOutputIsScreen(); }
    // Makes a failure message visible: one line at the cursor on the screen
    // in terminal mode, on the standard error in scripted mode.
    void ShowFailure(std::string_view text);
    // Shows the screen as it stands now.
    void Show() { backend_.Show(screen_); }
    // Bytes for the standard error once the run has ended and the terminal
    // is given back, below everything else the run wrote there.
    void SetClosingNote(std::string bytes) { closingNote_ = std::move(bytes); }
    const std::string& closingNote() const { return closingNote_; }

  private:
    void ReadLine();
    std::string EditLine();
    Key NextKey();
    [[noreturn]] void Interrupt();
    std::string NextToken();

    Backend& backend_;
    const bool drawn_;
    Screen screen_;
    std::string buffer_;  // lines typed, each followed by '\n'
    std::size_t pos_ = 0;
    std::string previousLine_;  // for Ctrl-D and Ctrl-F
    std::string closingNote_;
};

}  // namespace relcalc

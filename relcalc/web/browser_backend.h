#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "screen/backend.h"
#include "screen/screen.h"
#include "screen/scripted_lines.h"

namespace relcalc {

// The console in a web page: every wait for keys first hands the screen to
// the page, which draws it as text in the 16-colour palette with the cursor,
// and then awaits the page's next keys without blocking the browser (the
// program is built with ASYNCIFY). The page sends Unicode characters and the
// control codes of Enter, Backspace, Esc and the Ctrl keys, as many as it
// has at a time: the keys of a paste are read one after another without
// the page in between, so that a long paste costs what the reads cost. A
// character CP866 lacks and a key that is no character arrive as a Special
// key.
//
// A run may first replay an answers file the page holds, read as scripted
// input is read (ScriptedLines); at its end, or when the interrupt key is
// pressed meanwhile, the keys of the page follow.
class BrowserBackend : public Backend {
  public:
    explicit BrowserBackend(bool replay = false);

    Key ReadKey(const Screen& screen) override;
    std::optional<std::string> ReadWholeLine(const Screen& screen) override;
    void Show(const Screen& screen) override;
    // A failure message and the "^C" of the interrupt key belong on the
    // screen, as in a terminal.
    bool FailuresOnScreen() const override { return true; }
    void TookLine(std::string_view cp866) override;
    void TookKey(Key key) override;

    // One cell as the page reads it: the character's code point in the low
    // 24 bits, the attribute byte (background << 4 | foreground) above.
    static std::uint32_t PackedCell(const Cell& cell);

    // Keys handed over by the page at a time, at most.
    static constexpr std::size_t kKeyBatch = 4096;

  private:
    // Whether the replay goes on. Now and then it shows the screen and lets
    // the page have its turn: an interrupt key pressed meanwhile ends it.
    bool Replaying(const Screen& screen);
    void EndReplay(bool stopped);

    std::array<std::uint32_t, Screen::kColumns * Screen::kRows> cells_{};
    std::array<std::int32_t, kKeyBatch> keys_{};
    std::size_t nextKey_ = 0;
    std::size_t keyCount_ = 0;
    std::optional<ScriptedLines> replay_;
    double lastTurn_ = 0;  // ms, when the page last had its turn in a replay
    int answers_ = 0;      // taken in this run
};

// What the page sends for a key that is no character.
inline constexpr int kPageSpecialKey = -1;

// The key for a code the page sent: a code point or kPageSpecialKey.
Key KeyFromPage(int code);

// The answers of the current run (or of the last one) as scripted input
// reads them: UTF-8, one line per answer, each line ended with "\n". A line
// read gives the line as entered; a key read gives its character, and a
// key that is no printable character (Enter among them) an empty line,
// which answers a key read as any key but Y and N does.
const std::string& RunAnswers();

}  // namespace relcalc

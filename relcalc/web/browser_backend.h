#pragma once

#include <array>
#include <cstdint>

#include "screen/backend.h"
#include "screen/screen.h"

namespace relcalc {

// The console in a web page: every wait for a key first hands the screen to
// the page, which draws it as text in the 16-colour palette with the cursor,
// and then awaits the page's next key without blocking the browser (the
// program is built with ASYNCIFY). The page sends Unicode characters and the
// control codes of Enter, Backspace, Esc and the Ctrl keys; a character
// CP866 lacks and a key that is no character arrive as a Special key.
class BrowserBackend : public Backend {
  public:
    Key ReadKey(const Screen& screen) override;
    void Show(const Screen& screen) override;
    // A failure message and the "^C" of the interrupt key belong on the
    // screen, as in a terminal.
    bool FailuresOnScreen() const override { return true; }

    // One cell as the page reads it: the character's code point in the low
    // 24 bits, the attribute byte (background << 4 | foreground) above.
    static std::uint32_t PackedCell(const Cell& cell);

  private:
    std::array<std::uint32_t, Screen::kColumns * Screen::kRows> cells_{};
};

// What the page sends for a key that is no character.
inline constexpr int kPageSpecialKey = -1;

// The key for a code the page sent: a code point or kPageSpecialKey.
Key KeyFromPage(int code);

}  // namespace relcalc

#pragma once

#include <optional>
#include <string>

#include "screen/screen.h"

namespace relcalc {

// Turns the screen model into the bytes that show it on a terminal at its
// top left: UTF-8 characters converted from CP866, colours as SGR codes of
// the 16-colour palette. Only cells that differ from what was last painted
// are sent, and an attribute only when it changes.
class Painter {
  public:
    // The bytes that bring the terminal from the last painted state to
    // `screen`, the cursor included; nothing when it is unchanged. The first
    // call paints every cell.
    std::string Paint(const Screen& screen);
    // Forget what the terminal shows (after a resize): paint all again.
    void Invalidate() { painted_.reset(); }

    // SGR sequence for an attribute byte (background << 4 | foreground).
    static std::string Sgr(std::uint8_t attr);

  private:
    std::optional<Screen> painted_;
};

}  // namespace relcalc

#pragma once

#include <optional>
#include <string>

#include "screen/backend.h"
#include "screen/scripted_lines.h"

namespace relcalc {

// Standard input that is not a terminal: one line per line read, and for a
// key read the first character of the next line (an empty line is Enter),
// by the rules of ScriptedLines. Nothing is drawn, not even in the model;
// failures go to standard error.
class ScriptedBackend : public Backend {
  public:
    explicit ScriptedBackend(int fd);

    Key ReadKey(const Screen& screen) override;
    std::optional<std::string> ReadWholeLine(const Screen& screen) override;
    bool FailuresOnScreen() const override { return false; }
    bool ShowsScreen() const override { return false; }

  private:
    ScriptedLines lines_;
};

}  // namespace relcalc

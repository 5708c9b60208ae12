#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "console/backend.h"

namespace relcalc {

// Standard input that is not a terminal: one line per line read, and for a
// key read the first character of the next line (an empty line is Enter).
// Each line is taken as UTF-8 when it is valid UTF-8, otherwise as CP866.
// The screen lives in the model only; failures go to standard error.
class ScriptedBackend : public Backend {
  public:
    explicit ScriptedBackend(int fd) : fd_(fd) {}

    Key ReadKey(const Screen& screen) override;
    std::optional<std::string> ReadWholeLine(const Screen& screen) override;
    bool FailuresOnScreen() const override { return false; }

  private:
    // The next raw line without its line end (a CR before the LF is dropped
    // too); throws InputEnded at the end of the input.
    std::string NextRawLine();

    int fd_;
    std::string pending_;
    std::size_t pos_ = 0;
    bool ended_ = false;
};

}  // namespace relcalc

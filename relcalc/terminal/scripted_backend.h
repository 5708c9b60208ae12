#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "screen/backend.h"
#include "screen/console.h"

namespace relcalc {

// Standard input that is not a terminal: one line per line read, and for a
// key read the first character of the next line (an empty line is Enter).
// Each line is taken as UTF-8 when it is valid UTF-8, otherwise as CP866.
// Nothing is drawn, not even in the model; failures go to standard error.
class ScriptedBackend : public Backend {
  public:
    explicit ScriptedBackend(int fd) : fd_(fd) {}

    Key ReadKey(const Screen& screen) override;
    std::optional<std::string> ReadWholeLine(const Screen& screen) override;
    bool FailuresOnScreen() const override { return false; }
    bool ShowsScreen() const override { return false; }

    // Bytes of a line that are kept: room for the longest line that is ever
    // used (kMaxLine characters) in UTF-8, whose characters take up
    // to four bytes. The rest of a longer line is read and dropped.
    static constexpr std::size_t kKeptBytes = 4 * Console::kMaxLine;

  private:
    // The next raw line without its line end (a CR before the LF is dropped
    // too), cut to kKeptBytes; throws InputEnded at the end of the input.
    // Every byte of the input is looked at once, and no more than one chunk
    // and one kept line are held, however long the lines are.
    std::string NextRawLine();
    // Reads the next chunk; false at the end of the input.
    bool Refill();

    int fd_;
    char chunk_[4096];
    std::size_t pos_ = 0;  // next unread byte of chunk_
    std::size_t size_ = 0;
    bool ended_ = false;
};

}  // namespace relcalc

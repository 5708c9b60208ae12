#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "screen/backend.h"
#include "screen/console.h"

namespace relcalc {

// Answers as scripted input gives them, from a stream of bytes (the
// standard input of the desktop program, an answers file the page replays):
// one line per line read, and for a key read the first character of the next
// line (an empty line is Enter). Each line is taken as UTF-8 when it is valid
// UTF-8, otherwise as CP866. Every byte of the input is looked at once, and
// no more than one chunk and one kept line are held, however long the lines
// are.
class ScriptedLines {
  public:
    // Reads at most `size` bytes into `buffer` and returns how many; 0 at the
    // end of the input (or when it cannot be read any more).
    using Source = std::function<std::size_t(char* buffer, std::size_t size)>;

    explicit ScriptedLines(Source source) : source_(std::move(source)) {}

    // The next line in CP866, without its line end. Throws InputEnded at the
    // end of the input.
    std::string NextLine();
    // The key of the next line. Throws InputEnded at the end of the input.
    Key NextKey();

    // Bytes of a line that are kept: room for the longest line that is ever
    // used (kMaxLine characters) in UTF-8, whose characters take up
    // to four bytes. The rest of a longer line is read and dropped.
    static constexpr std::size_t kKeptBytes = 4 * Console::kMaxLine;

  private:
    // The next raw line without its line end (a CR before the LF is dropped
    // too), cut to kKeptBytes; throws InputEnded at the end of the input.
    std::string NextRawLine();
    // Reads the next chunk; false at the end of the input.
    bool Refill();

    Source source_;
    std::array<char, 4096> chunk_{};
    std::size_t pos_ = 0;  // next unread byte of chunk_
    std::size_t size_ = 0;
    bool ended_ = false;
};

}  // namespace relcalc

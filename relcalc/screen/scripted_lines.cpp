#include "screen/scripted_lines.h"

#include <algorithm>
#include <cstring>

#include "core/cp866.h"

namespace relcalc {
namespace {

// A line cut at kKeptBytes may end inside a UTF-8 character: those bytes
// go, so that the kept part is judged UTF-8 or CP866 as the whole line
// would be. A CP866 line loses nothing it uses: its first 126 characters are
// its first 126 bytes.
void DropCutCharacter(std::string& line) {
    std::size_t tail = 0;
    while (tail < line.size() && tail < 4 &&
           (static_cast<unsigned char>(line[line.size() - 1 - tail]) & 0xC0) == 0x80)
        ++tail;
    if (tail < line.size()) {
        const auto lead = static_cast<unsigned char>(line[line.size() - 1 - tail]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (length > tail + 1) line.resize(line.size() - 1 - tail);
    }
}

}  // namespace

bool ScriptedLines::Refill() {
    if (ended_) return false;
    const std::size_t n = source_(chunk_.data(), chunk_.size());
    if (n == 0) {
        ended_ = true;
        return false;
    }
    pos_ = 0;
    size_ = n;
    return true;
}

std::string ScriptedLines::NextRawLine() {
    std::string line;
    std::size_t length = 0;  // of the whole line, beyond what is kept
    bool started = false;
    for (;;) {
        if (pos_ == size_ && !Refill()) {
            if (!started) throw InputEnded{};
            break;  // the last line needs no line end
        }
        started = true;
        const char* from = chunk_.data() + pos_;
        const auto* end = static_cast<const char*>(std::memchr(from, '\n', size_ - pos_));
        const std::size_t count = end ? static_cast<std::size_t>(end - from) : size_ - pos_;
        line.append(from, std::min(count, kKeptBytes - line.size()));
        length += count;
        pos_ += count;
        if (end) {
            ++pos_;
            break;
        }
    }
    if (length > line.size()) {
        DropCutCharacter(line);
    } else if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

std::string ScriptedLines::NextLine() {
    return InputToCp866(NextRawLine());
}

Key ScriptedLines::NextKey() {
    const std::string line = NextRawLine();
    if (line.empty()) return Key::Char(keys::kEnter);
    if (!IsValidUtf8(line)) return Key::Char(static_cast<std::uint8_t>(line[0]));
    std::size_t pos = 0;
    const auto codePoint = DecodeUtf8(line, pos);
    const auto byte = codePoint ? UnicodeToCp866(*codePoint) : std::nullopt;
    return byte ? Key::Char(*byte) : Key::Special();
}

}  // namespace relcalc

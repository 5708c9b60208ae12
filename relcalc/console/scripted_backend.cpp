#include "console/scripted_backend.h"

#include <unistd.h>

#include <cerrno>

#include "core/cp866.h"

namespace relcalc {

std::string ScriptedBackend::NextRawLine() {
    for (;;) {
        const std::size_t end = pending_.find('\n', pos_);
        if (end != std::string::npos || (ended_ && pos_ < pending_.size())) {
            const std::size_t stop = end == std::string::npos ? pending_.size() : end;
            std::string line = pending_.substr(pos_, stop - pos_);
            pos_ = end == std::string::npos ? pending_.size() : end + 1;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
        if (ended_) throw InputEnded{};
        pending_.erase(0, pos_);
        pos_ = 0;
        char chunk[4096];
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n > 0) {
            pending_.append(chunk, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            ended_ = true;
        }
    }
}

std::optional<std::string> ScriptedBackend::ReadWholeLine(const Screen&) {
    return InputToCp866(NextRawLine());
}

Key ScriptedBackend::ReadKey(const Screen&) {
    const std::string line = NextRawLine();
    if (line.empty()) return Key::Char(keys::kEnter);
    if (!IsValidUtf8(line)) return Key::Char(static_cast<std::uint8_t>(line[0]));
    std::size_t pos = 0;
    const auto codePoint = DecodeUtf8(line, pos);
    const auto byte = codePoint ? UnicodeToCp866(*codePoint) : std::nullopt;
    return byte ? Key::Char(*byte) : Key::Special();
}

}  // namespace relcalc

/*
 * Keeps one queue of keys: Type and Press add at its back, ReadKey and Wait take from its front,
 * so a test lines up its answers before the console asks.
 */
#include "tests/support/test_backend.h"

#include "core/cp866.h"

namespace relcalc {

TestBackend& TestBackend::Type(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const auto codePoint = DecodeUtf8(utf8, pos);
        // Decoding moves pos on, so the byte that failed is fetched through start and queued
        // unchanged.
        if (!codePoint) {
            keys_.push_back(Key::Char(static_cast<std::uint8_t>(utf8[start])));
        } else if (*codePoint == '\n' || *codePoint == '\r') {
            keys_.push_back(Key::Char(keys::kEnter));
        } else if (const auto byte = UnicodeToCp866(*codePoint)) {
            keys_.push_back(Key::Char(*byte));
        } else {
            keys_.push_back(Key::Special());
        }
    }
    return *this;
}

TestBackend& TestBackend::Press(Key key) {
    keys_.push_back(key);
    return *this;
}

Key TestBackend::ReadKey(const Screen&) {
    // Counted before the check for an empty queue, so the read that throws InputEnded counts too.
    ++waits_;
    if (keys_.empty()) throw InputEnded{};
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
}

WaitResult TestBackend::Wait(const Screen& screen, int fd, short events, int timeoutMs) {
    if (!keys_.empty() && keys_.front() == Key::Char(keys::kCtrlC)) {
        keys_.pop_front();
        return WaitResult::InterruptKey;
    }
    return Backend::Wait(screen, fd, events, timeoutMs);
}

}  // namespace relcalc

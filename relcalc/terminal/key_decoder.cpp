#include "terminal/key_decoder.h"

#include "core/cp866.h"

namespace relcalc {
namespace {

std::size_t Utf8Length(std::uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::optional<Key> KeyDecoder::Feed(std::uint8_t byte) {
    // A control key never belongs to an escape sequence: it ends the one
    // that is pending and counts on its own, so Ctrl-C is never swallowed.
    const bool inSequence = state_ == State::Escape || state_ == State::Csi || state_ == State::Ss3;
    if (inSequence && byte < 0x20 && byte != keys::kEscape) state_ = State::Idle;
    switch (state_) {
        case State::Idle:
            break;
        case State::Escape:
            if (byte == '[') {
                state_ = State::Csi;
                return std::nullopt;
            }
            if (byte == 'O') {
                state_ = State::Ss3;
                return std::nullopt;
            }
            // Esc followed by another key (Alt held down): not a character.
            state_ = State::Idle;
            return Key::Special();
        case State::Csi:
            // Parameters and intermediates run on to a final byte 0x40-0x7E.
            if (byte >= 0x40 && byte <= 0x7E) {
                state_ = State::Idle;
                return Key::Special();
            }
            return std::nullopt;
        case State::Ss3:
            state_ = State::Idle;
            return Key::Special();
        case State::Utf8:
            if ((byte & 0xC0) != 0x80) {
                // A broken sequence: drop it and take this byte afresh.
                state_ = State::Idle;
                utf8_.clear();
                return Feed(byte);
            }
            utf8_ += static_cast<char>(byte);
            if (utf8_.size() < utf8Length_) return std::nullopt;
            state_ = State::Idle;
            return FinishUtf8();
    }
    if (byte == keys::kEscape) {
        state_ = State::Escape;
        return std::nullopt;
    }
    if (byte == '\r' || byte == '\n') return Key::Char(keys::kEnter);
    if (byte < 0x80) return Key::Char(byte);
    utf8Length_ = Utf8Length(byte);
    if (utf8Length_ == 0) return Key::Special();
    utf8_.assign(1, static_cast<char>(byte));
    state_ = State::Utf8;
    return std::nullopt;
}

std::optional<Key> KeyDecoder::FinishUtf8() {
    std::size_t pos = 0;
    const auto codePoint = DecodeUtf8(utf8_, pos);
    utf8_.clear();
    const auto byte = codePoint ? UnicodeToCp866(*codePoint) : std::nullopt;
    return byte ? Key::Char(*byte) : Key::Special();
}

std::optional<Key> KeyDecoder::Flush() {
    const State state = state_;
    state_ = State::Idle;
    utf8_.clear();
    switch (state) {
        case State::Idle:
            return std::nullopt;
        case State::Escape:
            return Key::Char(keys::kEscape);
        default:
            return Key::Special();
    }
}

}  // namespace relcalc

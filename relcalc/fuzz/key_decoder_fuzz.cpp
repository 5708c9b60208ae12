// The key decoder on arbitrary terminal bytes. Properties: every control
// byte (Esc aside) comes out as exactly one key of its own, whatever
// sequence it breaks into, so Ctrl-C and Enter are never swallowed or
// invented; no key comes from nothing; and a stream cut where the decoder
// holds nothing decodes the same in two pieces as in one.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "terminal/key_decoder.h"

namespace {

using relcalc::Key;
using relcalc::KeyDecoder;

// The keys of the bytes, as the terminal reader gets them: byte by byte,
// and flushed at the end as when no further byte comes in time. `idle`
// collects the positions after which nothing was pending.
std::vector<Key> Decode(const std::uint8_t* data, std::size_t size,
                        std::vector<std::size_t>* idle = nullptr) {
    KeyDecoder decoder;
    std::vector<Key> keys;
    for (std::size_t i = 0; i < size; ++i) {
        if (auto key = decoder.Feed(data[i])) keys.push_back(*key);
        if (idle && !decoder.Pending()) idle->push_back(i + 1);
    }
    if (auto key = decoder.Flush()) keys.push_back(*key);
    if (decoder.Pending() || decoder.Flush()) __builtin_trap();  // a flush leaves nothing
    return keys;
}

bool IsControl(std::uint8_t byte) {
    return byte < 0x20 && byte != relcalc::keys::kEscape;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::size_t> idle;
    const std::vector<Key> keys = Decode(data, size, &idle);
    if (keys.size() > size) __builtin_trap();

    // Enter comes from CR or LF; every other control byte stands for itself.
    std::size_t bytes[0x20] = {};
    std::size_t got[0x20] = {};
    for (std::size_t i = 0; i < size; ++i) {
        if (IsControl(data[i])) ++bytes[data[i] == '\n' ? '\r' : data[i]];
    }
    for (const Key& key : keys) {
        if (key.kind == Key::Kind::Character && IsControl(key.code)) ++got[key.code];
    }
    for (int c = 0; c < 0x20; ++c) {
        if (bytes[c] != got[c]) __builtin_trap();
    }

    // A few cuts where nothing is pending, spread over the stream.
    const std::size_t step = idle.size() / 8 + 1;
    for (std::size_t i = 0; i < idle.size(); i += step) {
        const std::size_t cut = idle[i];
        std::vector<Key> pieces = Decode(data, cut);
        const std::vector<Key> rest = Decode(data + cut, size - cut);
        pieces.insert(pieces.end(), rest.begin(), rest.end());
        if (pieces != keys) __builtin_trap();
    }
    return 0;
}

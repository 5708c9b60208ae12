#pragma once

#include <cstddef>
#include <deque>
#include <string_view>

#include "screen/backend.h"

namespace relcalc {

// Plays a list of keys to a Console; a test then reads the screen model.
// When the keys run out, the next read throws InputEnded.
class TestBackend : public Backend {
  public:
    // Each character of the UTF-8 text becomes one key (converted to CP866;
    // a character CP866 lacks becomes a Special key). '\n' and '\r' are Enter.
    TestBackend& Type(std::string_view utf8);
    TestBackend& Press(Key key);
    TestBackend& Press(std::uint8_t code) { return Press(Key::Char(code)); }

    // Makes the standard output count as shown by the screen, as in terminal
    // mode with the standard output on that terminal.
    TestBackend& SetStandardOutputIsScreen(bool on) {
        stdoutIsScreen_ = on;
        return *this;
    }

    std::size_t Remaining() const { return keys_.size(); }
    // How many times the screen was shown while waiting for a key.
    int waits() const { return waits_; }

    Key ReadKey(const Screen& screen) override;
    // A Ctrl-C that is the next key is pressed during the wait and ends it;
    // otherwise the wait is a real one.
    WaitResult Wait(const Screen& screen, int fd, short events, int timeoutMs) override;
    bool FailuresOnScreen() const override { return true; }
    bool StandardOutputIsScreen() const override { return stdoutIsScreen_; }

  private:
    std::deque<Key> keys_;
    int waits_ = 0;
    bool stdoutIsScreen_ = false;
};

}  // namespace relcalc

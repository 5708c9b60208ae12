#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "screen/backend.h"
#include "terminal/key_decoder.h"
#include "terminal/painter.h"

namespace relcalc {

// What the user is told when the terminal's modes cannot be set: the
// program's name, that the terminal cannot be used, and the system's reason,
// in CP866 in the chosen language.
std::string UnusableTerminalMessage(std::string_view reason);

// Standard input that is a terminal: keys come raw (no echo, no line
// editing, no signals from the keyboard, so that Ctrl-C, Ctrl-S and Ctrl-D
// reach the line editor), and the screen model is painted on that terminal,
// also when the standard output goes elsewhere. The terminal's modes and
// their restore belong to the lifecycle module.
class TerminalBackend : public Backend {
  public:
    // Opens the terminal of standard input and takes it. Fails with a CP866
    // message for the user when its modes cannot be set.
    static std::unique_ptr<TerminalBackend> Open(std::string& message);
    ~TerminalBackend() override;

    // Returns once the terminal holds the 80 x 25 screen. A smaller one is
    // asked to grow and given the grow wait to do so (500 ms; the tests set
    // another in the environment variable RELCALC_GROW_WAIT_MS, 0 to 60000,
    // so as not to wait out the real time); then it shows the
    // too-small message, drawn again for each new size, until it is large
    // enough. Keys typed meanwhile answer nothing; the interrupt key writes
    // "^C" (the restore ends its line) and gives false. Throws InputEnded when the
    // terminal is gone.
    bool FitScreen();

    Key ReadKey(const Screen& screen) override;
    WaitResult Wait(const Screen& screen, int fd, short events, int timeoutMs) override;
    void Show(const Screen& screen) override;
    bool StandardOutputIsScreen() const override;
    bool FailuresOnScreen() const override { return true; }

  private:
    TerminalBackend(int inFd, int outFd) : inFd_(inFd), outFd_(outFd) {}
    // Reads one byte of the keyboard: a key when one is complete. Throws
    // InputEnded when the terminal is gone.
    std::optional<Key> ReadByte();
    // ReadByte for the dialogue's reads: the interrupt key while the
    // too-small message stands in place of the screen shows its "^C" there.
    std::optional<Key> ReadKeyByte();
    // The too-small message in place of anything else on the terminal.
    void ShowTooSmall(int columns, int rows);

    int inFd_;
    int outFd_;
    bool tooSmall_ = false;  // the terminal was made smaller than the screen
    Painter painter_;
    KeyDecoder decoder_;
};

}  // namespace relcalc

#pragma once

#include <termios.h>

#include <memory>
#include <string>

#include "console/backend.h"
#include "console/key_decoder.h"
#include "console/painter.h"

namespace relcalc {

// Standard input that is a terminal: keys come raw (no echo, no line
// editing, no signals from the keyboard, so that Ctrl-C, Ctrl-S and Ctrl-D
// reach the line editor), and the screen model is painted on that terminal,
// also when the standard output goes elsewhere.
class TerminalBackend : public Backend {
  public:
    // Opens the terminal of standard input. Fails with a message for the
    // user when it cannot be used (too small, or its modes cannot be set).
    static std::unique_ptr<TerminalBackend> Open(std::string& message);
    ~TerminalBackend() override;

    Key ReadKey(const Screen& screen) override;
    void Show(const Screen& screen) override;
    bool StandardOutputIsScreen() const override;
    bool FailuresOnScreen() const override { return true; }

    // Leaves the terminal as it was found, with the last screen still visible
    // and the cursor on a fresh line below it in the terminal's own colours.
    // Safe to call more than once.
    void Restore();

    int OutputFd() const { return outFd_; }
    // The modes found at start, which every way out puts back.
    const termios& SavedModes() const { return saved_; }
    // The modes the program runs in, put back after a suspension.
    const termios& RawModes() const { return raw_; }

    // The bytes Restore() sends, for a signal handler that cannot build them.
    static const char kRestoreTail[];

  private:
    TerminalBackend(int inFd, int outFd, const termios& saved, const termios& raw);
    void Send(const std::string& bytes);

    int inFd_;
    int outFd_;
    termios saved_;
    termios raw_;
    bool restored_ = false;
    bool tooSmall_ = false;  // the terminal was made smaller than the screen
    Painter painter_;
    KeyDecoder decoder_;
};

// Set by the SIGWINCH and SIGCONT handlers: the terminal must be painted
// again in full.
void NoteTerminalResized();

}  // namespace relcalc

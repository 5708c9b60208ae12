#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "screen/backend.h"

namespace relcalc {

// Turns the bytes a terminal sends into keys: UTF-8 characters into CP866
// (a character CP866 lacks is a Special key), escape sequences of function
// and cursor keys into Special keys, Enter into '\r'. A lone Esc is only
// known when no further byte follows in time: the reader then calls Flush().
class KeyDecoder {
  public:
    // Feeds one byte; returns a key when one is complete.
    std::optional<Key> Feed(std::uint8_t byte);
    // No further byte came in time: ends what is pending (a lone Esc, or a
    // cut-off sequence).
    std::optional<Key> Flush();
    // True while bytes of an unfinished key are held.
    bool Pending() const { return state_ != State::Idle; }

  private:
    enum class State { Idle, Escape, Csi, Ss3, Utf8 };

    std::optional<Key> FinishUtf8();

    State state_ = State::Idle;
    std::string utf8_;
    std::size_t utf8Length_ = 0;
};

}  // namespace relcalc

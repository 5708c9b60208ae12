#include "web/browser_backend.h"

#include <emscripten.h>

#include "core/cp866.h"

// The page's side (relcalc/web/page.js) is Module.relcalcPage.
EM_JS(void, relcalc_page_show, (const std::uint32_t* cells, int count, int column, int row), {
    Module.relcalcPage.show(HEAPU32.subarray(cells >> 2, (cells >> 2) + count), column, row);
});

// Up to `size` codes of keys, waiting for the first when none is there;
// `answers` is how many answers the run has taken, for the page to tell
// when a new question stands on the screen.
EM_ASYNC_JS(int, relcalc_page_next_keys, (std::int32_t * codes, int size, int answers), {
    const keys = await Module.relcalcPage.nextKeys(size, answers);
    HEAP32.set(keys, codes >> 2);
    return keys.length;
});

// The page's turn during a replay: 1 when the interrupt key waits.
EM_ASYNC_JS(int, relcalc_page_turn, (), { return await Module.relcalcPage.turn(); });

// Up to `size` further bytes of the replayed file; 0 at its end.
EM_JS(int, relcalc_page_replay_read, (char* buffer, int size), {
    const bytes = Module.relcalcPage.replayRead(size);
    HEAPU8.set(bytes, buffer);
    return bytes.length;
});

EM_JS(void, relcalc_page_replay_ended, (int stopped),
      { Module.relcalcPage.replayEnded(Boolean(stopped)); });

namespace relcalc {
namespace {

// How long a replay runs before the page has its turn again.
constexpr double kReplaySliceMs = 15;

std::string& Answers() {
    static std::string answers;
    return answers;
}

bool IsPrintable(std::uint8_t code) {
    return code >= 0x20 && code != 0x7F;
}

}  // namespace

const std::string& RunAnswers() {
    return Answers();
}

// The letter A with attribute 0x1F packs to 0x1F000041.
std::uint32_t BrowserBackend::PackedCell(const Cell& cell) {
    return static_cast<std::uint32_t>(Cp866ToUnicode(cell.ch)) |
           static_cast<std::uint32_t>(cell.attr) << 24;
}

Key KeyFromPage(int code) {
    // Tested before the cast below, which would turn -1 into a huge code point.
    if (code < 0) return Key::Special();
    if (code == '\n') return Key::Char(keys::kEnter);
    const auto byte = UnicodeToCp866(static_cast<char32_t>(code));
    return byte ? Key::Char(*byte) : Key::Special();
}

BrowserBackend::BrowserBackend(bool replay) {
    Answers().clear();
    if (replay) {
        replay_.emplace([](char* buffer, std::size_t size) {
            return static_cast<std::size_t>(
                relcalc_page_replay_read(buffer, static_cast<int>(size)));
        });
        lastTurn_ = emscripten_get_now();
    }
}

void BrowserBackend::Show(const Screen& screen) {
    std::size_t i = 0;
    for (int row = 1; row <= Screen::kRows; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column)
            cells_[i++] = PackedCell(screen.At(column, row));
    }
    // The page gets a view of cells_, not a copy, laid out row by row: column 3 of row 2 is at
    // index kColumns + 2.
    relcalc_page_show(cells_.data(), static_cast<int>(cells_.size()), screen.Column(),
                      screen.Row());
}

void BrowserBackend::EndReplay(bool stopped) {
    replay_.reset();
    relcalc_page_replay_ended(stopped ? 1 : 0);
}

bool BrowserBackend::Replaying(const Screen& screen) {
    if (!replay_) return false;
    const double now = emscripten_get_now();
    if (now - lastTurn_ >= kReplaySliceMs) {
        Show(screen);
        const bool interrupted = relcalc_page_turn() != 0;
        lastTurn_ = emscripten_get_now();
        if (interrupted) {
            EndReplay(true);
            return false;
        }
    }
    return true;
}

std::optional<std::string> BrowserBackend::ReadWholeLine(const Screen& screen) {
    if (!Replaying(screen)) return std::nullopt;
    try {
        return replay_->NextLine();
    } catch (const InputEnded&) {
        EndReplay(false);
        return std::nullopt;  // the line is typed
    }
}

Key BrowserBackend::ReadKey(const Screen& screen) {
    if (Replaying(screen)) {
        try {
            return replay_->NextKey();
        } catch (const InputEnded&) {
            EndReplay(false);
        }
    }
    if (nextKey_ == keyCount_) {
        Show(screen);
        nextKey_ = 0;
        do {
            keyCount_ = static_cast<std::size_t>(
                relcalc_page_next_keys(keys_.data(), static_cast<int>(keys_.size()), answers_));
        } while (keyCount_ == 0);
    }
    return KeyFromPage(keys_[nextKey_++]);
}

void BrowserBackend::TookLine(std::string_view cp866) {
    ++answers_;
    Answers() += Cp866ToUtf8(cp866);
    Answers() += '\n';
}

void BrowserBackend::TookKey(Key key) {
    ++answers_;
    if (key.kind == Key::Kind::Character && IsPrintable(key.code))
        Answers() += Cp866ToUtf8(std::string(1, static_cast<char>(key.code)));
    Answers() += '\n';
}

}  // namespace relcalc

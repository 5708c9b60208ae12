/*
 * Passes the screen out to the page and keys back in: ReadKey() has Show() pack the cells into
 * cells_ for the page to draw, then waits for a key code and turns it into a Key.
 */
#include "web/browser_backend.h"

#include <emscripten.h>

#include "core/cp866.h"

// The page's side (relcalc/web/page.js) is Module.relcalcPage.
EM_JS(void, relcalc_page_show, (const std::uint32_t* cells, int count, int column, int row), {
    Module.relcalcPage.show(HEAPU32.subarray(cells >> 2, (cells >> 2) + count), column, row);
});

EM_ASYNC_JS(int, relcalc_page_next_key, (), { return await Module.relcalcPage.nextKey(); });

namespace relcalc {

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

Key BrowserBackend::ReadKey(const Screen& screen) {
    Show(screen);
    return KeyFromPage(relcalc_page_next_key());
}

}  // namespace relcalc

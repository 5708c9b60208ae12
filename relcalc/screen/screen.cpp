/*
 * Keeps a grid of character cells with a cursor and a current attribute. Text goes from Write
 * through PutChar, which stores a cell and calls LineEnd past the right edge; LineEnd scrolls when
 * the cursor is on the last row. The cursor is in range after each operation, so CellAt can index
 * without a check.
 */
#include "screen/screen.h"

#include <algorithm>

namespace relcalc {

namespace {

// A blank screen, made while compiling: a new screen is a copy of it.
constexpr std::array<Cell, Screen::kColumns* Screen::kRows> kBlank = [] {
    std::array<Cell, Screen::kColumns * Screen::kRows> cells;
    cells.fill(Cell{});
    return cells;
}();

}  // namespace

Screen::Screen() : cells_(kBlank) {}

Cell& Screen::CellAt(int column, int row) {
    // Row by row, from 1: (3, 2) is index 80 + 2 = 82.
    return cells_[(row - 1) * kColumns + (column - 1)];
}

const Cell& Screen::At(int column, int row) const {
    column = std::clamp(column, 1, kColumns);
    row = std::clamp(row, 1, kRows);
    return cells_[(row - 1) * kColumns + (column - 1)];
}

void Screen::Clear() {
    cells_.fill(Cell{' ', attr_});
    column_ = 1;
    row_ = 1;
}

void Screen::ClearToEndOfRow() {
    for (int column = column_; column <= kColumns; ++column)
        CellAt(column, row_) = Cell{' ', attr_};
}

void Screen::MoveTo(int column, int row) {
    column_ = std::clamp(column, 1, kColumns);
    row_ = std::clamp(row, 1, kRows);
}

void Screen::SetColours(int foreground, int background) {
    // Yellow (14) on blue (1) gives 0x1E.
    attr_ = static_cast<std::uint8_t>(((background & 0x0F) << 4) | (foreground & 0x0F));
}

void Screen::ScrollUp() {
    std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
    std::fill(cells_.end() - kColumns, cells_.end(), Cell{' ', attr_});
}

void Screen::LineEnd() {
    column_ = 1;
    if (row_ == kRows) {
        ScrollUp();
    } else {
        ++row_;
    }
}

void Screen::PutChar(std::uint8_t ch) {
    CellAt(column_, row_) = Cell{ch, attr_};
    // The wrap comes as column 80 is filled, so a '\n' straight after it leaves an empty row.
    if (++column_ > kColumns) LineEnd();
}

void Screen::Write(std::string_view cp866) {
    for (const char c : cp866) {
        if (c == '\n') {
            LineEnd();
        } else {
            PutChar(static_cast<std::uint8_t>(c));
        }
    }
}

void Screen::EraseBack() {
    if (column_ > 1) {
        --column_;
    } else if (row_ > 1) {
        column_ = kColumns;
        --row_;
    } else {
        return;
    }
    CellAt(column_, row_) = Cell{' ', attr_};
}

std::string Screen::Text(int column, int row, int length) const {
    std::string text;
    // Stops at column 80, because At would clamp a larger column and repeat the last cell.
    for (int c = column; c < column + length && c <= kColumns; ++c) {
        text += static_cast<char>(At(c, row).ch);
    }
    return text;
}

}  // namespace relcalc

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace relcalc {

// The 16 colours of the text palette, numbered as the attribute byte holds them.
enum Colour : std::uint8_t {
    kBlack = 0,
    kBlue = 1,
    kGreen = 2,
    kCyan = 3,
    kRed = 4,
    kMagenta = 5,
    kBrown = 6,
    kLightGray = 7,
    kDarkGray = 8,
    kLightBlue = 9,
    kLightGreen = 10,
    kLightCyan = 11,
    kLightRed = 12,
    kLightMagenta = 13,
    kYellow = 14,
    kWhite = 15,
};

// One character cell: a CP866 byte and its attribute (background << 4 | foreground).
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = kLightGray;

    bool operator==(const Cell&) const = default;
};

// The 80 x 25 text screen: the one truth of what the user sees. Positions are
// (column, row), both counted from 1 at the top left. Backends only show it.
class Screen {
  public:
    static constexpr int kColumns = 80;
    static constexpr int kRows = 25;

    Screen();

    // Fills the screen with blanks in the current colours and homes the cursor.
    void Clear();
    // Fills from the cursor to column 80 with blanks in the current colours.
    void ClearToEndOfRow();
    // Out-of-range positions are clamped to the screen.
    void MoveTo(int column, int row);
    void SetColours(int foreground, int background);

    // Writes CP866 text at the cursor in the current colours. '\n' is a line
    // end; every other byte is a character. Writing in column 80 wraps to the
    // next row at once; a line end or wrap on row 25 scrolls the screen up.
    void Write(std::string_view cp866);
    void PutChar(std::uint8_t ch);
    void LineEnd();
    // The echo of an erased character: the cursor goes one cell back (to
    // column 80 of the row above from column 1, never above row 1) and that
    // cell becomes a blank in the current colours.
    void EraseBack();

    int Column() const { return column_; }
    int Row() const { return row_; }
    std::uint8_t Attribute() const { return attr_; }
    const Cell& At(int column, int row) const;
    // The CP866 characters of `length` cells from (column, row) on one row.
    std::string Text(int column, int row, int length) const;
    std::string RowText(int row) const { return Text(1, row, kColumns); }

    bool operator==(const Screen&) const = default;

  private:
    Cell& CellAt(int column, int row);
    void ScrollUp();

    std::array<Cell, kColumns * kRows> cells_;
    int column_ = 1;
    int row_ = 1;
    std::uint8_t attr_ = kLightGray;
};

}  // namespace relcalc

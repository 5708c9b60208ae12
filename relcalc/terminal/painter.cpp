#include "terminal/painter.h"

#include <array>

#include "core/cp866.h"

namespace relcalc {
namespace {

// The text palette numbers colours blue, green, red; ANSI numbers them red,
// green, blue, so the low three bits are reordered. The bright half of the
// palette maps onto the bright SGR colours (90-97, 100-107).
constexpr std::array<int, 8> kAnsiOrder = {0, 4, 2, 6, 1, 5, 3, 7};

// Unchanged cells up to this many are painted over rather than skipped.
constexpr int kBridge = 6;

int SgrColour(int colour, int normalBase, int brightBase) {
    return (colour < 8 ? normalBase : brightBase) + kAnsiOrder[colour & 7];
}

std::string CursorTo(int column, int row) {
    return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

// Control bytes have no place on the screen; they show as blanks.
std::string Glyph(std::uint8_t ch) {
    if (ch < 0x20 || ch == 0x7F) return " ";
    return Cp866ToUtf8(std::string_view(reinterpret_cast<const char*>(&ch), 1));
}

}  // namespace

std::string Painter::Sgr(std::uint8_t attr) {
    return "\x1b[0;" + std::to_string(SgrColour(attr & 0x0F, 30, 90)) + ";" +
           std::to_string(SgrColour(attr >> 4, 40, 100)) + "m";
}

std::string Painter::Paint(const Screen& screen) {
    // A key that changes nothing (typing into a full line, say) sends
    // nothing: a long paste costs no more than what it shows.
    if (painted_ && *painted_ == screen) return {};
    std::string out = "\x1b[?25l";
    const bool full = !painted_;
    if (full) out += "\x1b[0m\x1b[2J";
    int attr = -1;
    for (int row = 1; row <= Screen::kRows; ++row) {
        const auto changed = [&](int column) {
            return full || !(painted_->At(column, row) == screen.At(column, row));
        };
        // A short run of unchanged cells between changed ones is sent again:
        // that is shorter than moving the cursor over it.
        const auto changedSoon = [&](int column) {
            for (int c = column; c <= Screen::kColumns && c < column + kBridge; ++c) {
                if (changed(c)) return true;
            }
            return false;
        };
        int nextColumn = -1;  // where the terminal's cursor stands, if known
        for (int column = 1; column <= Screen::kColumns; ++column) {
            if (!(changed(column) || (column == nextColumn && changedSoon(column)))) continue;
            const Cell& cell = screen.At(column, row);
            if (column != nextColumn) out += CursorTo(column, row);
            if (cell.attr != attr) {
                out += Sgr(cell.attr);
                attr = cell.attr;
            }
            out += Glyph(cell.ch);
            nextColumn = column + 1;
        }
    }
    out += CursorTo(screen.Column(), screen.Row());
    out += Sgr(screen.Attribute());
    out += "\x1b[?25h";
    painted_ = screen;
    return out;
}

}  // namespace relcalc

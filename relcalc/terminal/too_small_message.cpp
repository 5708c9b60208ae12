/*
 * Wraps a notice about the terminal's size to that terminal's width. The sizes are filled in
 * before wrapping, so they count towards the width, and the advice is wrapped separately to start
 * on its own line. Words go in order to a LineBreaker, which gathers them greedily in one open
 * line; Finish comes last, as it flushes that line and gives the result away.
 */
#include "terminal/too_small_message.h"

#include <algorithm>
#include <cstddef>

#include "core/texts.h"
#include "screen/screen.h"

namespace relcalc {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        // Empty parts are dropped, so a run of separators counts as one.
        if (!text.substr(0, at).empty()) parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

class LineBreaker {
  public:
    explicit LineBreaker(std::size_t width) : width_(width) {}

    // Adds a piece that holds no blank.
    void Place(std::string_view piece) {
        if (piece.size() > width_ && piece.find(kNoBreakSpace) != std::string_view::npos) {
            for (const std::string_view part : Split(piece, kNoBreakSpace))
                Place(part);
            return;
        }
        // The open line goes out first to keep the order; at width 4, "abcdefghij" gives "abcd"
        // and "efgh", and "ij" stays open for the next piece.
        for (; piece.size() > width_; piece.remove_prefix(width_)) {
            EndLine();
            lines_.emplace_back(piece.substr(0, width_));
        }
        // The 1 is the joining blank: at width 10, a line of 7 takes a piece of 2, not 3.
        if (!line_.empty() && line_.size() + 1 + piece.size() > width_) EndLine();
        if (!line_.empty()) line_ += ' ';
        line_ += piece;
    }

    std::vector<std::string> Finish() {
        EndLine();
        for (std::string& line : lines_)
            std::replace(line.begin(), line.end(), kNoBreakSpace, ' ');
        return std::move(lines_);
    }

  private:
    void EndLine() {
        if (!line_.empty()) lines_.push_back(std::move(line_));
        // A moved-from string has no guaranteed content.
        line_.clear();
    }

    std::size_t width_;
    std::string line_;
    std::vector<std::string> lines_;
};

// A size as one piece that is not broken: "60 x 20", CP866.
std::string Size(int columns, int rows) {
    return std::to_string(columns) + kNoBreakSpace + 'x' + kNoBreakSpace + std::to_string(rows);
}

// The text with "%1" and "%2" in it replaced.
std::string Filled(std::string_view text, const std::string& first, const std::string& second) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            // Steps over the digit; inserted text is not scanned again.
            filled += text[++i] == '1' ? first : second;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace

std::vector<std::string> WrapText(std::string_view cp866, int width) {
    // At width 0 the cutting loop in Place would never shorten its piece.
    LineBreaker breaker(static_cast<std::size_t>(std::max(width, 1)));
    for (const std::string_view word : Split(cp866, ' '))
        breaker.Place(word);
    return breaker.Finish();
}

std::vector<std::string> TooSmallMessage(int columns, int rows) {
    const std::string sizes =
        Filled(Tr(TextId::kTooSmall), Size(columns, rows), Size(Screen::kColumns, Screen::kRows));
    std::vector<std::string> lines = WrapText(sizes, columns);
    for (std::string& line : WrapText(Tr(TextId::kTooSmallWhatToDo), columns))
        lines.push_back(std::move(line));
    return lines;
}

}  // namespace relcalc

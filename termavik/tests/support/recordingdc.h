#pragma once

#include "framework/dc.h"
#include "tests/support/textrecorder.h"

// A device context of the layer that records every text run with its
// reference point, and keeps what is selected into it.
class RecordingDC : public CDC, public TextRecorder {
  public:
    bool TextOut(int x, int y, std::string_view text) override {
        return TextRecorder::TextOut(x, y, text);
    }
    QFont SelectFont(const QFont& f) override { return std::exchange(font_, f); }
    QColor SetTextColor(QColor c) override { return std::exchange(text_, c); }
    QColor SetBkColor(QColor c) override { return std::exchange(bk_, c); }
    QFont GetCurrentFont() const override { return font_; }
    QColor GetTextColor() const override { return text_; }
    QColor GetBkColor() const override { return bk_; }

  private:
    QFont font_;
    QColor text_, bk_;
};

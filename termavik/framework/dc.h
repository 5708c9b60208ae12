#pragma once

#include <QColor>
#include <QFont>
#include <optional>
#include <string_view>

class QPainter;

// A surface for text output in logical units: the screen, a printer page or
// a preview page. The caller's coordinates are taken as they are; mapping and
// scrolling are set up by whoever hands the context out.
class CDC {
  public:
    virtual ~CDC() = default;

    // Writes the whole run (UTF-8, its length given by the view) with the top
    // left of its cell at (x, y), in the current font and colours: the text
    // colour on a cell filled with the background colour.
    virtual bool TextOut(int x, int y, std::string_view text) = 0;

    // Each setter returns the previous value.
    virtual QFont SelectFont(const QFont& font) = 0;
    virtual QColor SetTextColor(QColor color) = 0;
    virtual QColor SetBkColor(QColor color) = 0;

    virtual QFont GetCurrentFont() const = 0;
    virtual QColor GetTextColor() const = 0;
    virtual QColor GetBkColor() const = 0;
};

// The font a context starts with: the system face at a fixed pixel size, like
// a stock font, so that text drawn in lines 20 units apart reads the same on
// every desktop, whatever its font (its lines are 16 pixels high, leaving a
// gap of about 4). Menus, bars and dialogs keep the desktop's font.
QFont StockFont();

// The context on a QPainter, for painting, printing and preview alike. It
// The context on a QPainter, for painting, printing and preview alike. It
// starts with the stock font and black text on white. The painter must
// outlive the context; each text run sets the painter's font and pen to the
// context's own.
class CPainterDC : public CDC {
  public:
    explicit CPainterDC(QPainter& painter);

    bool TextOut(int x, int y, std::string_view text) override;

    QFont SelectFont(const QFont& font) override;
    QColor SetTextColor(QColor color) override;
    QColor SetBkColor(QColor color) override;

    QFont GetCurrentFont() const override { return font_; }
    QColor GetTextColor() const override { return textColor_; }
    QColor GetBkColor() const override { return bkColor_; }

    // The opaque colour the whole surface already shows (a window's painted
    // background): a cell of that colour is left as it is rather than filled
    // again, which spares measuring the run. Pixels come out the same.
    void SetSurfaceColor(QColor color) { surface_ = color; }

  private:
    QPainter& painter_;
    QFont font_;
    QColor textColor_{Qt::black};
    QColor bkColor_{Qt::white};
    std::optional<QColor> surface_;
};

#pragma once

#include <QColor>
#include <QFont>
#include <string_view>

class QPainter;

// Text alignment flags of a device context: where the reference point of a
// text run lies. Horizontal and vertical flags are or-ed; the default is
// top-left.
enum TextAlign : unsigned {
    TA_LEFT = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_HORZ_MASK = 6,
    TA_TOP = 0,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,
    TA_VERT_MASK = 24,
};

enum class BkMode { Transparent, Opaque };

// A surface for text output in logical units: the screen, a printer page or
// a preview page. The caller's coordinates are taken as they are; mapping and
// scrolling are set up by whoever hands the context out.
class CDC {
  public:
    virtual ~CDC() = default;

    // Writes the whole run (UTF-8, its length given by the view) with its
    // reference point at (x, y), in the current font, colours and alignment.
    virtual bool TextOut(int x, int y, std::string_view text) = 0;

    // Each setter returns the previous value.
    virtual QFont SelectFont(const QFont& font) = 0;
    virtual QColor SetTextColor(QColor color) = 0;
    virtual QColor SetBkColor(QColor color) = 0;
    virtual BkMode SetBkMode(BkMode mode) = 0;
    virtual unsigned SetTextAlign(unsigned align) = 0;

    virtual QFont GetCurrentFont() const = 0;
    virtual QColor GetTextColor() const = 0;
    virtual QColor GetBkColor() const = 0;
    virtual BkMode GetBkMode() const = 0;
    virtual unsigned GetTextAlign() const = 0;
};

// The font a context starts with: the system face at a fixed pixel size, like
// a stock font, so that text drawn in lines 20 units apart reads the same on
// every desktop, whatever its font (its lines are 16 pixels high, leaving a
// gap of about 4). Menus, bars and dialogs keep the desktop's font.
QFont StockFont();

// The context on a QPainter, for painting, printing and preview alike. It
// starts with the stock font, black text on an opaque white background and
// top-left alignment. The painter must outlive the context; each text run
// sets the painter's font and pen to the context's own.
class CPainterDC : public CDC {
  public:
    explicit CPainterDC(QPainter& painter);

    bool TextOut(int x, int y, std::string_view text) override;

    QFont SelectFont(const QFont& font) override;
    QColor SetTextColor(QColor color) override;
    QColor SetBkColor(QColor color) override;
    BkMode SetBkMode(BkMode mode) override;
    unsigned SetTextAlign(unsigned align) override;

    QFont GetCurrentFont() const override { return font_; }
    QColor GetTextColor() const override { return textColor_; }
    QColor GetBkColor() const override { return bkColor_; }
    BkMode GetBkMode() const override { return bkMode_; }
    unsigned GetTextAlign() const override { return align_; }

  private:
    QPainter& painter_;
    QFont font_;
    QColor textColor_{Qt::black};
    QColor bkColor_{Qt::white};
    BkMode bkMode_ = BkMode::Opaque;
    unsigned align_ = TA_TOP | TA_LEFT;
};

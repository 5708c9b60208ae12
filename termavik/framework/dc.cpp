#include "framework/dc.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

CPainterDC::CPainterDC(QPainter& painter) : painter_(painter), font_(painter.font()) {}

bool CPainterDC::TextOut(int x, int y, std::string_view text) {
    if (!painter_.isActive()) return false;
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    painter_.setFont(font_);
    // Metrics on the painter's device: a printer's resolution differs from the screen's.
    const QFontMetrics fm(font_, painter_.device());
    const int width = fm.horizontalAdvance(s);

    int left = x;
    switch (align_ & TA_HORZ_MASK) {
        case TA_RIGHT:
            left = x - width;
            break;
        case TA_CENTER:
            left = x - width / 2;
            break;
        default:
            break;
    }
    int top = y;
    switch (align_ & TA_VERT_MASK) {
        case TA_BASELINE:
            top = y - fm.ascent();
            break;
        case TA_BOTTOM:
            top = y - fm.height();
            break;
        default:
            break;
    }
    if (bkMode_ == BkMode::Opaque) {
        painter_.fillRect(QRect(left, top, width, fm.height()), bkColor_);
    }
    painter_.setPen(textColor_);
    painter_.drawText(QPoint(left, top + fm.ascent()), s);
    return true;
}

QFont CPainterDC::SelectFont(const QFont& font) {
    QFont old = font_;
    font_ = font;
    return old;
}

QColor CPainterDC::SetTextColor(QColor color) {
    QColor old = textColor_;
    textColor_ = color;
    return old;
}

QColor CPainterDC::SetBkColor(QColor color) {
    QColor old = bkColor_;
    bkColor_ = color;
    return old;
}

BkMode CPainterDC::SetBkMode(BkMode mode) {
    BkMode old = bkMode_;
    bkMode_ = mode;
    return old;
}

unsigned CPainterDC::SetTextAlign(unsigned align) {
    unsigned old = align_;
    align_ = align;
    return old;
}

#include "framework/dc.h"

#include <utility>

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include "framework/toolkit.h"

QFont StockFont() {
    // Looked up once: which faces are installed does not change while the
    // program runs, and listing them is dear next to drawing a line.
    static const QString face = InstalledFace(SystemFace());
    QFont font(face);
    font.setPixelSize(14);
    return font;
}

CPainterDC::CPainterDC(QPainter& painter) : painter_(painter), font_(StockFont()) {}

bool CPainterDC::TextOut(int x, int y, std::string_view text) {
    if (!painter_.isActive()) return false;
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    painter_.setFont(font_);
    // Metrics on the painter's device: a printer's resolution differs from the screen's.
    const QFontMetrics fm(font_, painter_.device());
    const bool shown = surface_ && *surface_ == bkColor_ && bkColor_.alpha() == 255;
    if (!shown) painter_.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), bkColor_);
    painter_.setPen(textColor_);
    painter_.drawText(QPoint(x, y + fm.ascent()), s);
    return true;
}

QFont CPainterDC::SelectFont(const QFont& font) {
    return std::exchange(font_, font);
}

QColor CPainterDC::SetTextColor(QColor color) {
    return std::exchange(textColor_, color);
}

QColor CPainterDC::SetBkColor(QColor color) {
    return std::exchange(bkColor_, color);
}

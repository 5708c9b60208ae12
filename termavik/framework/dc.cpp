#include "framework/dc.h"

#include <utility>

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include "framework/toolkit.h"

QFont StockFont() {
    QFont font(InstalledFace(SystemFace()));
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
    const int width = fm.horizontalAdvance(s);

    painter_.fillRect(QRect(x, y, width, fm.height()), bkColor_);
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

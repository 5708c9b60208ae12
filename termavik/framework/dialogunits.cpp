/*
 * Measures a Qt font for its base units and converts dialog rectangles with them, leaving the
 * arithmetic to BaseUnitsFrom and ScaleDialogRect.
 */
#include "framework/dialogunits.h"

#include "framework/toolkit.h"

#include <QFontMetrics>
#include <QString>

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics fm(font);
    static const QString kSample = QString::fromLatin1(kAverageWidthSample);
    // An advance of 364 pixels gives (364 / 26 + 1) / 2 = 7.
    return BaseUnitsFrom(fm.horizontalAdvance(kSample), fm.height());
}

QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy) {
    const DialogPixels p = ScaleDialogRect(units, x, y, cx, cy);
    return QRect(p.x, p.y, p.width, p.height);
}

QFont DialogFont(const char* face, int pointSize) {
    SubstituteMissingFaces();
    QFont font(QString::fromUtf8(face));
    font.setPointSize(pointSize);
    return font;
}

#include "framework/dialogunits.h"

#include "framework/toolkit.h"

#include <QFontMetrics>
#include <QString>

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics fm(font);
    // The average width over both alphabets, rounded: the average the fonts
    // themselves report is often off for proportional faces.
    static const QString kAlphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int total = fm.horizontalAdvance(kAlphabet);
    return DialogBaseUnits{(total / 26 + 1) / 2, fm.height()};
}

static int Scale(int value, int base, int divisor) {
    // Rounded to the nearest pixel, halves away from zero.
    const long long p = static_cast<long long>(value) * base;
    return static_cast<int>(p >= 0 ? (p + divisor / 2) / divisor : -((-p + divisor / 2) / divisor));
}

QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy) {
    return QRect(Scale(x, units.cx, 4), Scale(y, units.cy, 8), Scale(cx, units.cx, 4),
                 Scale(cy, units.cy, 8));
}

QFont DialogFont(const char* face, int pointSize) {
    SubstituteMissingFaces();
    QFont font(QString::fromUtf8(face));
    font.setPointSize(pointSize);
    return font;
}

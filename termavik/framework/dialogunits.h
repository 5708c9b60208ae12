#pragma once

#include <QFont>
#include <QRect>

// The one conversion between dialog units and pixels. A horizontal dialog
// unit is a quarter of the font's average character width, a vertical one an
// eighth of its height.
struct DialogBaseUnits {
    int cx;  // average character width in pixels
    int cy;  // character height in pixels
};

DialogBaseUnits BaseUnitsOf(const QFont& font);

QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy);

// The font a template names, with a close face where the named one is missing.
QFont DialogFont(const char* face, int pointSize);

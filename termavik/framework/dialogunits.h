#pragma once

#include <QFont>
#include <QRect>

#include "rules/dialogscale.h"

// The one conversion between dialog units and pixels, on Qt's fonts; the
// arithmetic is in dialogscale.h.
DialogBaseUnits BaseUnitsOf(const QFont& font);

QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy);

// The font a template names, with a close face where the named one is missing.
QFont DialogFont(const char* face, int pointSize);

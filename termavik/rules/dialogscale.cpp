#include "rules/dialogscale.h"

DialogBaseUnits BaseUnitsFrom(int sampleAdvance, int height) {
    // The average over the 52 letters, rounded.
    return DialogBaseUnits{(sampleAdvance / 26 + 1) / 2, height};
}

static int Scale(int value, int base, int divisor) {
    // Rounded to the nearest pixel, halves away from zero.
    const long long p = static_cast<long long>(value) * base;
    return static_cast<int>(p >= 0 ? (p + divisor / 2) / divisor : -((-p + divisor / 2) / divisor));
}

DialogPixels ScaleDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy) {
    return DialogPixels{Scale(x, units.cx, 4), Scale(y, units.cy, 8), Scale(cx, units.cx, 4),
                        Scale(cy, units.cy, 8)};
}

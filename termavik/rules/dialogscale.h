#pragma once

// The arithmetic of dialog units, apart from any font machinery, so that
// every front end lays a template out the same way. A horizontal dialog unit
// is a quarter of the font's average character width, a vertical one an
// eighth of its height.
struct DialogBaseUnits {
    int cx;  // average character width in pixels
    int cy;  // character height in pixels
};

// A rectangle in pixels: left, top, width, height.
struct DialogPixels {
    int x, y, width, height;
};

// The text whose advance, measured in the dialog font, gives the average
// character width: both alphabets, since the average the fonts themselves
// report is often off for proportional faces.
inline constexpr const char kAverageWidthSample[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// From the advance of kAverageWidthSample and the font's height, in pixels.
DialogBaseUnits BaseUnitsFrom(int sampleAdvance, int height);

DialogPixels ScaleDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy);

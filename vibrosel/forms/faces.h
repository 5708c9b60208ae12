#pragma once

#include <QString>

namespace forms {

// The old desktop's faces that Linux lacks stand in as their metric twins,
// which give every text the same width: "MS Sans Serif" as Liberation Sans,
// "Times New Roman" as Liberation Serif. Call once after QApplication exists.
void SubstituteMissingFaces();

// The face to ask Qt for in place of `face`: `face` itself where it is
// installed, else the first of its substitutes that is (its metric twin),
// spelled as the font database has it; a face with neither stays as named. Both draw the same
// glyphs here, but a face that is not installed sends Qt through fontconfig's
// whole list of fallbacks for it, for every size and weight asked in it,
// before it settles on the twin: a fifth of the program's start-up.
QString InstalledFace(const QString& face);

}  // namespace forms

#pragma once

#include <QString>

#include "suite/installed_face.h"

namespace forms {

// The old desktop's faces that Linux lacks stand in as their metric twins,
// which give every text the same width: "MS Sans Serif" as Liberation Sans,
// "Times New Roman" as Liberation Serif. Call once after QApplication exists.
void SubstituteMissingFaces();

// The face to ask Qt for in place of `face`: `face` itself where it is
// installed, else its metric twin.
using suite::InstalledFace;

}  // namespace forms

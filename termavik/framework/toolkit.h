#pragma once

#include <QString>

// The old desktop's face for dialogs and text, which Linux lacks.
QString SystemFace();

// Maps the old desktop's faces that Linux lacks to their closest fonts here.
// Safe to call more than once.
void SubstituteMissingFaces();

// The face to ask for in place of `face`: `face` itself where it is
// installed, otherwise the font standing in for it (the one Qt would draw
// with anyway). Asking for a missing face by its own name makes Qt collect
// fontconfig's whole list of fallbacks for it, for every script the texts
// use, before it tries the stand-in: most of the cost of a font at start-up.
QString InstalledFace(const QString& face);

// The toolkit set-up the layer makes once the Qt application exists, before
// any window is built: the platform's style, drawing the toolbar overflow
// icon lazily and the group-box frame without an image, and the platform's
// font size in the old system face. Safe to call more than once.
void InitializeToolkit();

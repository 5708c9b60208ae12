#pragma once

#include <QString>

// The old desktop's face for dialogs and text, which Linux lacks.
QString SystemFace();

// Maps the old desktop's faces that Linux lacks to their closest fonts here.
// Safe to call more than once.
void SubstituteMissingFaces();

// The toolkit set-up the layer makes once the Qt application exists, before
// any window is built: the platform's style, drawing the toolbar overflow
// icon lazily and the group-box frame without an image, and the platform's
// font size in the old system face. Safe to call more than once.
void InitializeToolkit();

/*
 * Registers the families Qt falls back on when a requested one is missing.
 */
#include "forms/faces.h"

#include <QFont>

namespace forms {

void SubstituteMissingFaces() {
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}

}  // namespace forms

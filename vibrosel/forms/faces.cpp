#include "forms/faces.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace forms {

void SubstituteMissingFaces() {
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}

QString InstalledFace(const QString& face) {
    const QStringList installed = QFontDatabase::families();
    auto spelled = [&installed](const QString& name) {
        for (const QString& family : installed)
            if (family.compare(name, Qt::CaseInsensitive) == 0) return family;
        return QString();
    };
    if (QString family = spelled(face); !family.isEmpty()) return family;
    for (const QString& substitute : QFont::substitutes(face))
        if (QString family = spelled(substitute); !family.isEmpty()) return family;
    return face;
}

}  // namespace forms

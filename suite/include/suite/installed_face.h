#pragma once

// The font face to ask Qt for, header-only for the desktop programs.

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace suite {

// `face` itself where it is installed, else the first of its substitutes
// (QFont::insertSubstitution) that is, spelled as the font database has it;
// a face with neither stays as named. Both draw the same glyphs, but a face
// that is not installed sends Qt through fontconfig's whole list of
// fallbacks for it, for every size and weight asked in it, before it settles
// on the substitute: a large share of a program's start-up.
inline QString InstalledFace(const QString& face) {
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

}  // namespace suite

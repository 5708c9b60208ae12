#pragma once

#include <QString>
#include <ostream>

// Lets GoogleTest print a QString (and so a QStringList) as its text, not as
// the bytes of the object. Every widget test sees it through the support
// headers, so that all of them print a QString alike.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

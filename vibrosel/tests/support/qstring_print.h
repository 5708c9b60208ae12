#pragma once

#include <QString>
#include <ostream>

// Lets GoogleTest print a QString as its text rather than as UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

#pragma once

#include <QRect>
#include <QString>

// The few window settings a pre-creation step may change.
struct CREATESTRUCT {
    QRect geometry;  // empty: the window system's choice
    QString title;
};

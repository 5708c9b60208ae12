#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QPixmap>

#include "rules/resourcetable.h"

// The resource tables' pictures and keys as Qt's.
QPixmap LoadImage(const ImageSource& image);
// The icon of this id, one picture per size; empty when there is none.
QIcon LoadIcon(const ResourceTable& table, int id);
QKeySequence KeyOf(const AcceleratorDef& accelerator);

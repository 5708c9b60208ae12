#include "app/window_icon.h"

#include <QImageReader>
#include <QPixmap>

#include "suite/deferred_icon.h"

namespace vibrosel {
namespace {

QIcon ReadIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        // Read as PNG by Qt's own reader: asked to detect the format, the
        // reader first loads every image-format plug-in to ask it about PNG.
        QImageReader reader(QStringLiteral(":/vibrosel/vibrosel-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace

QIcon WindowIcon() {
    return suite::DeferredIcon(ReadIcon);
}

}  // namespace vibrosel

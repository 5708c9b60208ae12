/*
 * Turns resource table entries into Qt pixmaps, icons and key sequences; LoadIcon uses LoadImage
 * for pictures held in memory.
 */
#include "framework/resourceimages.h"

#include <QImage>
#include <QString>

QPixmap LoadImage(const ImageSource& image) {
    // Pixel words win over XPM data; the file name is used only when both are null.
    if (const PixelArray& pixels = image.pixels; pixels.words) {
        // Wrapped, not copied: the pixmap takes its own copy of the words.
        const QImage wrapped(reinterpret_cast<const uchar*>(pixels.words), pixels.size.width,
                             pixels.size.height, QImage::Format_ARGB32_Premultiplied);
        return QPixmap::fromImage(wrapped);
    }
    return image.xpm ? QPixmap(image.xpm) : QPixmap(QString::fromStdString(image.file));
}

QIcon LoadIcon(const ResourceTable& table, int id) {
    QIcon icon;
    if (const auto it = table.icons.find(id); it != table.icons.end()) {
        for (const ImageSource& image : it->second) {
            // A file is added by name, so QIcon reads it only when needed.
            if (image.xpm || image.pixels.words)
                icon.addPixmap(LoadImage(image));
            else
                icon.addFile(QString::fromStdString(image.file));
        }
    }
    return icon;
}

QKeySequence KeyOf(const AcceleratorDef& accelerator) {
    // Portable text is parsed the same way in every locale.
    return QKeySequence(QString::fromLatin1(accelerator.key), QKeySequence::PortableText);
}

/*
 * Reads strings and icons out of the resource maps, where one string packs several fields parted
 * by line feeds. Unknown ids give empty results.
 */
#include "framework/resourcetable.h"

#include <QImage>

QString ResourceTable::String(int id) const {
    const auto it = strings.find(id);
    return it == strings.end() ? QString() : it->second;
}

QString ResourceTable::Prompt(int id) const {
    return String(id).section(u'\n', 0, 0);
}

QString ResourceTable::ToolTip(int id) const {
    // "Print the document\nPrint" gives "Print"; a string without a line feed gives no tool tip.
    return String(id).section(u'\n', 1, 1);
}

QString ResourceTable::DocStringField(int id, DocString field) const {
    const QStringList fields = String(id).split(u'\n');
    const auto index = static_cast<qsizetype>(field);
    return index < fields.size() ? fields[index] : QString();
}

QPixmap ImageSource::Load() const {
    // Ready pixels win over an XPM array, and that over a file. Rows must follow each other
    // without gaps, since no row length is passed.
    if (pixels.words) {
        // Wrapped, not copied: the pixmap takes its own copy of the words.
        const QImage image(reinterpret_cast<const uchar*>(pixels.words), pixels.size.width(),
                           pixels.size.height(), QImage::Format_ARGB32_Premultiplied);
        return QPixmap::fromImage(image);
    }
    return xpm ? QPixmap(xpm) : QPixmap(file);
}

QIcon ResourceTable::Icon(int id) const {
    QIcon icon;
    if (const auto it = icons.find(id); it != icons.end()) {
        for (const ImageSource& image : it->second) {
            // A file is only named to the icon, which loads it on demand.
            if (image.xpm || image.pixels.words)
                icon.addPixmap(image.Load());
            else
                icon.addFile(image.file);
        }
    }
    return icon;
}

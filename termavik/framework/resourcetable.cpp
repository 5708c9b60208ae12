#include "framework/resourcetable.h"

QString ResourceTable::String(int id) const {
    const auto it = strings.find(id);
    return it == strings.end() ? QString() : it->second;
}

QString ResourceTable::Prompt(int id) const {
    return String(id).section(u'\n', 0, 0);
}

QString ResourceTable::ToolTip(int id) const {
    return String(id).section(u'\n', 1, 1);
}

QString ResourceTable::DocStringField(int id, DocString field) const {
    const QStringList fields = String(id).split(u'\n');
    const auto index = static_cast<qsizetype>(field);
    return index < fields.size() ? fields[index] : QString();
}

QPixmap ImageSource::Load() const {
    return xpm ? QPixmap(xpm) : QPixmap(file);
}

QIcon ResourceTable::Icon(int id) const {
    QIcon icon;
    if (const auto it = icons.find(id); it != icons.end()) {
        for (const ImageSource& image : it->second) {
            if (image.xpm)
                icon.addPixmap(QPixmap(image.xpm));
            else
                icon.addFile(image.file);
        }
    }
    return icon;
}

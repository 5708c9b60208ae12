/*
 * Looks up texts and icons by id in the resource maps; an unknown id gives an empty result, not an
 * error.
 */
#include "framework/resources.h"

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

QString ResourceTable::DocStringField(int id, int field) const {
    // With "Pad\n\nFile", field 0 is "Pad", field 1 is empty and field 2 is "File".
    const QStringList fields = String(id).split(u'\n');
    return field < fields.size() ? fields[field] : QString();
}

QIcon ResourceTable::Icon(int id) const {
    QIcon icon;
    if (const auto it = icons.find(id); it != icons.end()) {
        for (const QString& file : it->second)
            icon.addFile(file);
    }
    return icon;
}

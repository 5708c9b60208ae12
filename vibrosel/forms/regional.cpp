#include "forms/regional.h"

#include <QLocale>

namespace forms {

QString DecimalSeparator() {
    return QLocale::system().decimalPoint();
}

std::string DecimalSeparatorUtf8() {
    return DecimalSeparator().toStdString();
}

QString Fixed4ToStr(vibrosel::Fixed4 value) {
    return QString::fromStdString(vibrosel::FormatFixed4(value, DecimalSeparatorUtf8()));
}

std::optional<vibrosel::Fixed4> StrToFixed4(const QString& text) {
    return vibrosel::ParseFixed4(text.toStdString(), DecimalSeparatorUtf8());
}

}  // namespace forms

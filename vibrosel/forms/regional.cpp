/*
 * Asks the system locale for its decimal separator on each call.
 */
#include "forms/regional.h"

#include <QLocale>

namespace forms {

QString DecimalSeparator() {
    return QLocale::system().decimalPoint();
}

std::string DecimalSeparatorUtf8() {
    return DecimalSeparator().toStdString();
}

}  // namespace forms

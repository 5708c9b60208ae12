#pragma once

#include <QString>
#include <optional>
#include <string>

#include "core/fixed4.h"

namespace forms {

// The decimal separator of the user's regional settings: that of the process
// locale (LC_ALL, LC_NUMERIC, LANG), a comma under a Russian locale.
QString DecimalSeparator();
std::string DecimalSeparatorUtf8();

// Conversions between texts and Fixed4 by the regional separator.
QString Fixed4ToStr(vibrosel::Fixed4 value);
std::optional<vibrosel::Fixed4> StrToFixed4(const QString& text);

}  // namespace forms

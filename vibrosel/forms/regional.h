#pragma once

#include <QString>
#include <string>

namespace forms {

// The decimal separator of the user's regional settings: that of the process
// locale (LC_ALL, LC_NUMERIC, LANG), a comma under a Russian locale.
QString DecimalSeparator();
std::string DecimalSeparatorUtf8();

}  // namespace forms

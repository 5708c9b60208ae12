#pragma once

#include "rules/dialogtemplate.h"

// Template 130, "Исходные данные", in template order: the desktop dialog and
// the browser page are both laid out from it.
const DialogTemplate& SourceDataTemplate();

// The catalogues' context of its texts.
inline constexpr const char kSourceDataContext[] = "CSourceDataDlg";

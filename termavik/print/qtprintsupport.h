#pragma once

#include "framework/printinterface.h"

// The print support on Qt's print library: what the print module hands out,
// and what test programs, which link that library, use directly.
const PrintSupport& QtPrintSupport();

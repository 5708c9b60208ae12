#pragma once

#include "rules/dialogtemplate.h"

// Template 100, the About box: its icon, its one line and OK.
const DialogTemplate& AboutTemplate();

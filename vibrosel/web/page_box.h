#pragma once

// The text of one of the page's edit boxes, read at the moment it is needed
// (form1_page.cpp): its UTF-8 bytes go straight onto the heap, so that a
// text of any length never passes through the WebAssembly stack.

#include <string>

#include "core/isolation.h"

std::string PageBoxText(vibrosel::Input which);

#pragma once

#include <string_view>

#include "core/resultlines.h"

namespace termavik {

// Writes the nine result lines of the record into a device context. Any
// context with TextOut(int x, int y, std::string_view utf8) will do, so the
// computation stays free of window code: the view passes its painting or
// printing context, tests pass a recorder. The record is not changed.
template <class DeviceContext>
void DrawResults(const SourceData& rec, DeviceContext& dc) {
    for (const ResultLine& line : FormResultLines(ComputeResults(rec))) {
        dc.TextOut(line.x, line.y, std::string_view(line.text));
    }
}

}  // namespace termavik

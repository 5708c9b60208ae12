#pragma once

#include <string_view>

#include "core/resultlines.h"

namespace termavik {

// Writes the nine result lines of the record into a device context. Any
// context with TextOut(int x, int y, std::string_view utf8) will do, so the
// computation stays free of window code: the view passes its painting or
// printing context, tests pass a recorder. The record is not changed.
// DrawLines writes lines formed earlier, for a caller that draws the same
// record again and again.
template <class DeviceContext>
void DrawLines(const ResultLines& lines, DeviceContext& dc) {
    for (const ResultLine& line : lines) {
        dc.TextOut(line.x, line.y, std::string_view(line.text));
    }
}

template <class DeviceContext>
void DrawResults(const SourceData& rec, DeviceContext& dc) {
    DrawLines(FormResultLines(ComputeResults(rec)), dc);
}

}  // namespace termavik

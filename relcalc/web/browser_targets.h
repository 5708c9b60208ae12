#pragma once

#include "dialogue/output_sink.h"

namespace relcalc {

// The help text's and the report's targets in a web page. A named file
// becomes a download under the typed name, holding exactly the bytes the
// desktop program writes (CP866, every line ending in CR LF), offered in
// UTF-8 as well; the standard output is a panel of the page; the printer is
// the browser's print dialog with the lines on a monospace page. None of
// them can fail.
const OutputTargets& BrowserTargets();

}  // namespace relcalc

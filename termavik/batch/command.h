#pragma once

// termavik's command line for batch runs, answered before any window, Qt's
// application object or display:
//
//   termavik --batch [FILE|-] [--plot FILE.svg]
//
// The results go to the standard output, faults of the whole run to the
// standard error; the exit status is the BatchStatus.

#include <functional>
#include <string>
#include <string_view>

#include "core/results.h"
#include "core/sourcedata.h"

namespace termavik {

// Whether the command line asks for a batch run (--batch or --plot before a
// lone "--").
bool IsBatchCommand(int argc, char** argv);

// How many values an option of the batch takes (0 or 1), or -1 for another
// option; for the check of the whole command line before it is read.
int BatchOptionValues(std::string_view option);

// The picture of a computed row, as the SVG document to write for --plot.
using RowPicture = std::function<std::string(const SourceData&, const ThermalResults&)>;

// Runs the batch the command line asks for; `picture` draws the first row
// for --plot.
int RunBatchCommand(int argc, char** argv, const RowPicture& picture);

}  // namespace termavik

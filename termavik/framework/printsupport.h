#pragma once

#include "framework/printinterface.h"

#include <QString>

struct PrintSupportLoad {
    const PrintSupport* support = nullptr;
    QString error;  // why there is none
};

// The stamp of the interface this program was built with.
const char* PrintInterfaceStamp();
// Opens the print module at `path`, once it has passed the checks of
// CheckModuleFile (trustedfile.h); the module stays loaded.
PrintSupportLoad LoadPrintSupport(const QString& path);
// Where the program's print module is: at a fixed place relative to the
// program's own file (as the system reports it, never from the environment),
// which holds for the build tree and for the installed program alike.
QString PrintModulePath();

// The print support, loaded on first use; null, after a message box saying
// why, when the module cannot be loaded.
const PrintSupport* AfxGetPrintSupport();
// Takes `load` as the outcome of loading the module, for tests: the support
// linked into a test program, or a failed load.
void AfxUsePrintSupport(PrintSupportLoad load);

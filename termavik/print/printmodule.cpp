// The print module's entry point: the program opens the module when printing
// is first asked for (see framework/printinterface.h).
#include <cstring>

#include "print/qtprintsupport.h"

extern "C" __attribute__((visibility("default"))) const PrintSupport* termavik_print_support(
    const char* stamp) {
    const bool same = stamp && std::strcmp(stamp, TERMAVIK_PRINT_INTERFACE) == 0;
    return same ? &QtPrintSupport() : nullptr;
}

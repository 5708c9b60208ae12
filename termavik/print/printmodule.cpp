// The print module's entry point: the program opens the module when printing
// is first asked for (see printsupport.h).
#include "print/qtprintsupport.h"

extern "C" __attribute__((visibility("default"))) const PrintSupport* termavik_print_support(
    int version) {
    return version == kPrintSupportVersion ? &QtPrintSupport() : nullptr;
}

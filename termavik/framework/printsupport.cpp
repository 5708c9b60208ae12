/*
 * Opens the print module as a shared library and keeps the outcome, good or bad.
 * AfxGetPrintSupport loads on the first call and afterwards answers from the stored result;
 * AfxUsePrintSupport can fill that store beforehand, and then no loading takes place.
 */
#include "framework/printsupport.h"

#include "framework/afx.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <dlfcn.h>

#include <optional>

namespace {

std::optional<PrintSupportLoad>& Loaded() {
    static std::optional<PrintSupportLoad> loaded;
    return loaded;
}

QString DlError() {
    const char* error = dlerror();
    return error ? QString::fromLocal8Bit(error) : QStringLiteral("unknown error");
}

}  // namespace

PrintSupportLoad LoadPrintSupport(const QString& path) {
    PrintSupportLoad load;
    // RTLD_NOW resolves the symbols here, so an incomplete module fails at this point with a
    // message rather than in mid-print.
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        load.error = DlError();
        return load;
    }
    using Entry = const PrintSupport* (*)(int);
    auto entry = reinterpret_cast<Entry>(dlsym(module, kPrintSupportEntry));
    load.support = entry ? entry(kPrintSupportVersion) : nullptr;
    if (!load.support) {
        load.error =
            entry ? QStringLiteral("%1: the module is of another version of the program").arg(path)
                  : DlError();
        // Closed only after DlError() has read its message, which dlclose could replace.
        dlclose(module);
    }
    return load;
}

QString PrintModulePath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" TERMAVIK_PRINT_MODULE));
}

const PrintSupport* AfxGetPrintSupport() {
    std::optional<PrintSupportLoad>& loaded = Loaded();
    if (!loaded) loaded = LoadPrintSupport(PrintModulePath());
    // A stored failure is not retried, but each call shows the message again.
    if (!loaded->support) {
        AfxMessageBox(QStringLiteral("Printing is not available: the print module could not be "
                                     "loaded.\n%1")
                          .arg(loaded->error),
                      QMessageBox::Warning);
    }
    return loaded->support;
}

void AfxUsePrintSupport(PrintSupportLoad load) {
    Loaded() = std::move(load);
}

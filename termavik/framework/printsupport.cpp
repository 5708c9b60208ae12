/*
 * Finds, checks and opens the print module on first request, then hands out the remembered
 * outcome. AfxGetPrintSupport looks in Loaded() and fills it through LoadPrintSupport when it is
 * empty. AfxUsePrintSupport sets it directly, so it keeps the module from being opened only when
 * called before the first request.
 */
#include "framework/printsupport.h"

#include "framework/afx.h"
#include "framework/trustedfile.h"

#include <QCoreApplication>
#include <QDir>

#include <dlfcn.h>

#include <optional>

namespace {

// Empty means loading was never tried, unlike a stored failure, whose support is null.
std::optional<PrintSupportLoad>& Loaded() {
    static std::optional<PrintSupportLoad> loaded;
    return loaded;
}

// Reading dlerror also clears it, so this is called once per failure, right after the failing
// call.
QString DlError() {
    const char* error = dlerror();
    return error ? QString::fromLocal8Bit(error) : QStringLiteral("unknown error");
}

}  // namespace

const char* PrintInterfaceStamp() {
    return TERMAVIK_PRINT_INTERFACE;
}

PrintSupportLoad LoadPrintSupport(const QString& path) {
    PrintSupportLoad load;
    uid_t owner = 0;
    if (!ProgramOwner(owner)) {
        load.error = QStringLiteral("%1: the owner of the program cannot be told").arg(path);
        return load;
    }
    const FileCheck check = CheckModuleFile(path, owner);
    if (!check.refusal.isEmpty()) {
        load.error = check.refusal;
        return load;
    }
    // The file checked, not the path again: every link on the way is resolved.
    void* module = dlopen(check.file.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        load.error = DlError();
        return load;
    }
    using Entry = const PrintSupport* (*)(const char*);
    auto entry = reinterpret_cast<Entry>(dlsym(module, kPrintSupportEntry));
    load.support = entry ? entry(PrintInterfaceStamp()) : nullptr;
    if (!load.support) {
        // The message is built before dlclose, which could replace the pending dlsym error.
        load.error =
            entry ? QStringLiteral("%1: the module is of another version of the program").arg(path)
                  : DlError();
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
    // A failed load is stored too: a second request shows the message again without trying the
    // module again.
    if (!loaded) loaded = LoadPrintSupport(PrintModulePath());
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

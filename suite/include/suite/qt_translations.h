#pragma once

// Qt's own translations for the desktop programs, header-only: the texts of
// Qt's standard dialogs and buttons (file, print, page set-up and preview
// dialogs, message box buttons) in the user's language, as the old
// platform's system dialogs spoke it. The programs' own texts are never
// translated and read the same in every language.

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace suite {

// Installs Qt's translation (qtbase_*.qm from Qt's translations folder) for
// the locale the environment gives, once per application. False where none
// is installed for that language, which leaves Qt's texts in English.
inline bool LoadQtTranslations() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    const QString name = QStringLiteral("qtbase");
    if (app->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) return true;
    auto* translator = new QTranslator(app);
    translator->setObjectName(name);
    if (!translator->load(QLocale(), name, QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

}  // namespace suite

#pragma once

// The desktop programs' language: their own catalogue (the .qm files that
// suite_add_qt_translations builds in as :/i18n/<program>_<code>.qm) for
// the language the environment chooses (suite/language.h), and Qt's own
// translations to match. Header-only.

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <string>

#include "suite/language.h"
#include "suite/languages.h"
#include "suite/qt_translations.h"

namespace suite {

// The language chosen from the process's environment among the languages
// that have catalogues; empty for the programs' own texts.
inline std::string ChosenLanguage() {
    return ChooseLanguage(MessageEnvironment::FromProcess(), kCatalogueLanguages);
}

// Installs the translations for `language` (as ChosenLanguage gives it)
// once the application object exists: the program's catalogue, and Qt's
// own texts in the same language. For the programs' own texts Qt's follow
// the locale as they always have (LoadQtTranslations); for English they
// stay Qt's built-in English. False where the program's catalogue is
// missing, which leaves its own texts.
inline bool InstallTranslations(const QString& program, const std::string& language) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    if (language.empty()) {
        LoadQtTranslations();
        return true;
    }
    const QString code = QString::fromStdString(language);
    auto* own = new QTranslator(app);
    own->setObjectName(program);
    if (!own->load(QStringLiteral(":/i18n/%1_%2.qm").arg(program, code)) ||
        !QCoreApplication::installTranslator(own)) {
        delete own;
        return false;
    }
    if (!code.startsWith(QLatin1String("en"))) {
        auto* qt = new QTranslator(app);
        qt->setObjectName(QStringLiteral("qtbase"));
        if (!qt->load(QStringLiteral("qtbase_") + code,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
            !QCoreApplication::installTranslator(qt))
            delete qt;
    }
    return true;
}

}  // namespace suite

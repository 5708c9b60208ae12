// The desktop programs' catalogues as Qt loads them: built from .ts files
// into the program's resources, installed for the language chosen, and the
// pseudo-language made from the first language's catalogue.

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include "suite/qt_language.h"

namespace {

// Asks the translators installed in the application at that moment, under the one context the
// tests use. Where none has the text, Qt gives the source back.
QString Translate(const char* text) {
    return QCoreApplication::translate("Form1", text);
}

// One application object serves all the tests, so a translator left behind would answer in the
// next one. findChildren returns a list of its own, which deleting the children does not disturb.
void RemoveTranslators() {
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

TEST(QtTranslations, EnglishTranslatesTheProgramsTexts) {
    ASSERT_TRUE(suite::InstallTranslations(QStringLiteral("suite_test"), "en"));
    EXPECT_EQ(Translate("Масса блока"), QStringLiteral("Unit mass"));
    EXPECT_EQ(Translate("Расчет"), QStringLiteral("Calculate"));
    EXPECT_EQ(Translate("Без перевода"), QStringLiteral("Без перевода"));
    RemoveTranslators();
}

TEST(QtTranslations, TheOwnTextsNeedNoCatalogue) {
    // The empty language succeeds with nothing to load, whereas a language without a catalogue
    // returns false below.
    EXPECT_TRUE(suite::InstallTranslations(QStringLiteral("suite_test"), ""));
    EXPECT_EQ(Translate("Масса блока"), QStringLiteral("Масса блока"));
    RemoveTranslators();
}

TEST(QtTranslations, AMissingCatalogueLeavesTheOwnTexts) {
    EXPECT_FALSE(suite::InstallTranslations(QStringLiteral("suite_test"), "de"));
    EXPECT_EQ(Translate("Масса блока"), QStringLiteral("Масса блока"));
    RemoveTranslators();
}

TEST(QtTranslations, ThePseudoLanguageMarksEveryText) {
    if (!suite::InstallTranslations(QStringLiteral("suite_test"), "qps"))
        GTEST_SKIP() << "built without the pseudo-language";
    EXPECT_EQ(Translate("Масса блока"), QStringLiteral("[Масса блока~~~]"));
    RemoveTranslators();
}

}  // namespace

// The application object is made before the tests run and outlives them, because translators are
// installed in it and found through qApp.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

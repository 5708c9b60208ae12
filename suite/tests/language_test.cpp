// The choice of the programs' language from the environment, as a table of
// environments, and the lookup in a compiled-in catalogue.

#include <array>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "suite/catalogue.h"
#include "suite/language.h"
#include "test_catalogues.h"

namespace {

// Stands for programs with a single catalogue. Russian requests match nothing here, and the empty
// answer then means the texts written in the source.
constexpr std::array<std::string_view, 1> kEnglishOnly{"en"};
// Holds a language both with and without a territory, so that a test can tell an exact match from
// the fall back to the plain language.
constexpr std::array<std::string_view, 3> kSeveral{"en", "en_GB", "de"};

// The first variable set among LC_ALL, LC_MESSAGES and LANG gives the locale. If none is set, or
// it is C or POSIX, the answer is empty and LANGUAGE is not consulted. Otherwise a LANGUAGE that
// is set decides alone: its entries are tried in turn, so de:fr:en_US reaches en, while de:fr ends
// empty even with LANG=en_US. Russian stops the search although it has no catalogue, because the
// source texts are Russian already: ru:en gives the empty answer, not en.
TEST(ChooseLanguage, FollowsTheMessageLocaleRules) {
    const struct {
        const char* name;
        suite::MessageEnvironment env;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        std::string_view expected;      // empty: the programs' own texts
    } cases[] = {
        {"nothing set", {"", "", "", ""}, ""},
        {"C", {"", "", "", "C"}, ""},
        {"C.UTF-8", {"", "", "", "C.UTF-8"}, ""},
        {"POSIX", {"", "", "", "POSIX"}, ""},
        {"Russian", {"", "", "", "ru_RU.UTF-8"}, ""},
        {"Russian, plain", {"", "", "", "ru"}, ""},
        {"Ukrainian has no catalogue", {"", "", "", "uk_UA.UTF-8"}, ""},
        {"English", {"", "", "", "en"}, "en"},
        {"American English", {"", "", "", "en_US"}, "en"},
        {"British English with codeset", {"", "", "", "en_GB.UTF-8"}, "en"},
        {"codeset and modifier", {"", "", "", "en_IE.ISO-8859-15@euro"}, "en"},
        {"LC_MESSAGES before LANG", {"", "", "en_US.UTF-8", "ru_RU.UTF-8"}, "en"},
        {"LC_ALL before LC_MESSAGES", {"", "ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, ""},
        {"LC_ALL English", {"", "en_US.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8"}, "en"},
        {"LC_ALL=C wins", {"", "C", "en_US.UTF-8", "en_US.UTF-8"}, ""},
        {"LANGUAGE before the locale", {"en", "", "", "ru_RU.UTF-8"}, "en"},
        {"LANGUAGE Russian first", {"ru:en", "", "", "en_US.UTF-8"}, ""},
        {"LANGUAGE falls through languages without a catalogue",
         {"de:fr:en_US", "", "", "ru_RU.UTF-8"},
         "en"},
        {"LANGUAGE none with a catalogue", {"de:fr", "", "", "en_US.UTF-8"}, ""},
        {"LANGUAGE ignored under C", {"en", "", "", "C"}, ""},
        {"LANGUAGE ignored under C.UTF-8", {"en", "C.UTF-8", "", ""}, ""},
        {"LANGUAGE ignored with no locale", {"en", "", "", ""}, ""},
        {"LANGUAGE with empty entries", {"::en:", "", "", "ru_RU.UTF-8"}, "en"},
        {"LANGUAGE naming C", {"C:en", "", "", "en_US.UTF-8"}, ""},
        {"an empty LANGUAGE is not set", {"", "", "", "en_US.UTF-8"}, "en"},
    };
    for (const auto& c : cases) {
        // The row's name is printed on failure, since the environment alone would not say which
        // rule broke.
        EXPECT_EQ(suite::ChooseLanguage(c.env, kEnglishOnly), c.expected) << c.name;
    }
}

// The codeset is dropped first, then the territory if need be: en_GB.UTF-8 matches en_GB exactly,
// en_US falls back to en, de_AT to de, and fr_FR finds nothing.
TEST(ChooseLanguage, PrefersTheCatalogueOfTheTerritory) {
    const struct {
        const char* lang;
        std::string_view expected;
    } cases[] = {
        {"en_GB.UTF-8", "en_GB"},
        {"en_US.UTF-8", "en"},
        {"de_AT.UTF-8", "de"},
        {"fr_FR.UTF-8", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(suite::ChooseLanguage({"", "", "", c.lang}, kSeveral), c.expected) << c.lang;
    }
}

TEST(CompiledCatalogue, FindsEveryTextItHoldsByContextAndSource) {
    const suite::Catalogue* en = suite::FindCatalogue(test_i18n::Catalogues(), "en");
    // An assertion that ends the test, because the lines below go through the pointer.
    ASSERT_NE(en, nullptr);
    EXPECT_EQ(en->Translate("Расчет"), "Calculate");
    EXPECT_EQ(en->Translate("Выход"), "Exit");
    // The context is part of the key: the same source gives Exit without one and Way out under
    // door.
    EXPECT_EQ(en->Translate("Выход", "door"), "Way out");
    // Quotes, backslashes, line breaks, blanks at the ends and a trigraph
    // come through as written.
    EXPECT_EQ(en->Translate("Текст \"в кавычках\"\\\n"), "A \"quoted\" text\\\n");
    EXPECT_EQ(en->Translate("  ВВЕДИТЕ ЧИСЛО  "), "  ENTER A NUMBER  ");
    EXPECT_EQ(en->Translate("Что?"
                            "?="),
              "What?"
              "?=");
}

TEST(CompiledCatalogue, GivesTheSourceWhereItHasNoTranslation) {
    const suite::Catalogue* en = suite::FindCatalogue(test_i18n::Catalogues(), "en");
    ASSERT_NE(en, nullptr);
    EXPECT_EQ(en->Translate("Нет такого текста"), "Нет такого текста");
    EXPECT_EQ(en->Translate("Пустой перевод"), "Пустой перевод");
    EXPECT_EQ(en->Translate("Неточный перевод"), "Неточный перевод");  // fuzzy
    // There is no fall back to the entry without a context: this source does have the translation
    // Calculate, yet an unknown context gives the source itself.
    EXPECT_EQ(en->Translate("Расчет", "no such context"), "Расчет");
    // The empty language is what ChooseLanguage answers for the programs' own texts, so a null
    // catalogue is a normal result there.
    EXPECT_EQ(suite::FindCatalogue(test_i18n::Catalogues(), ""), nullptr);
    EXPECT_EQ(suite::FindCatalogue(test_i18n::Catalogues(), "de"), nullptr);
}

// Compiled into writable data, the catalogues hold the same texts, byte for
// byte, in the same order.
TEST(CompiledCatalogue, WritableHoldsTheSameTexts) {
    const auto constant = test_i18n::Catalogues();
    const auto writable = test_i18n::WritableCatalogues();
    // The sizes must agree before the loops start, since they index the writable side by the
    // constant side's counts.
    ASSERT_EQ(writable.size(), constant.size());
    for (std::size_t c = 0; c < constant.size(); ++c) {
        EXPECT_EQ(writable[c].language, constant[c].language);
        ASSERT_EQ(writable[c].messages.size(), constant[c].messages.size());
        for (std::size_t m = 0; m < constant[c].messages.size(); ++m) {
            const suite::Message& a = constant[c].messages[m];
            const suite::Message& b = writable[c].messages[m];
            EXPECT_EQ(b.context, a.context);
            EXPECT_EQ(b.source, a.source);
            EXPECT_EQ(b.translation, a.translation);
        }
    }
    // Equal fields alone do not show that the lookup works on the writable data, so one text is
    // also fetched by its context.
    const suite::Catalogue* en = suite::FindCatalogue(writable, "en");
    ASSERT_NE(en, nullptr);
    EXPECT_EQ(en->Translate("Выход", "door"), "Way out");
}

TEST(CompiledCatalogue, HasThePseudoLanguageMadeFromTheFirstLanguage) {
    const suite::Catalogue* qps = suite::FindCatalogue(test_i18n::Catalogues(), "qps");
    // The pseudo-language is optional in a build, so its absence skips the test and does not fail
    // it.
    if (!qps) GTEST_SKIP() << "built without the pseudo-language";
    EXPECT_EQ(qps->Translate("Расчет"), "[Расчет~]");
    // The padding grows with the text: 6 letters get one tilde above, these 13 characters get
    // four. Blanks at the ends stay outside the brackets.
    EXPECT_EQ(qps->Translate("  ВВЕДИТЕ ЧИСЛО  "), "  [ВВЕДИТЕ ЧИСЛО~~~~]  ");
}

}  // namespace

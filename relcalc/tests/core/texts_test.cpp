// The program's texts and their catalogues: every catalogue translates
// exactly the texts the program holds, every language of i18n/LINGUAS has
// one, English is plain ASCII, and the language chosen is what every text
// says from then on.
#include "core/texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/cp866.h"
#include "suite/languages.h"
#include "tests/support/language.h"

namespace relcalc {
namespace {

using testing::BuiltInCatalogue;
using testing::LanguageScope;

std::string Shown(std::string_view cp866) {
    return Cp866ToUtf8(cp866.substr(0, 60));
}

// The catalogues are made from the .po files, which nothing checks against
// the code otherwise: a text the code has and a catalogue lacks (or has
// untranslated, which the build leaves out), or one the catalogue has and
// the code no longer uses, is a fault of the catalogue.
TEST(Texts, EveryCatalogueTranslatesExactlyTheProgramsTexts) {
    std::set<std::string_view> sources;
    for (std::size_t i = 0; i < kTextCount; ++i)
        sources.insert(SourceText(static_cast<TextId>(i)));
    ASSERT_EQ(sources.size(), kTextCount) << "two texts of the program are the same";
    ASSERT_FALSE(Catalogues().empty());
    for (const suite::Catalogue& catalogue : Catalogues()) {
        std::set<std::string_view> translated;
        for (const suite::Message& message : catalogue.messages) {
            EXPECT_TRUE(message.context.empty()) << catalogue.language;
            EXPECT_FALSE(message.translation.empty()) << catalogue.language;
            EXPECT_TRUE(sources.count(message.source))
                << catalogue.language << ": no text of the program: " << Shown(message.source);
            translated.insert(message.source);
        }
        for (const std::string_view source : sources) {
            EXPECT_TRUE(translated.count(source))
                << catalogue.language << ": not translated: " << Shown(source);
        }
    }
}

TEST(Texts, EveryLanguageOfTheListHasItsCatalogue) {
    EXPECT_EQ(Catalogues().size(), std::size(suite::kCatalogueLanguages));
    for (const std::string_view language : suite::kCatalogueLanguages)
        EXPECT_NE(BuiltInCatalogue(language), nullptr) << language;
    ASSERT_NE(BuiltInCatalogue("en"), nullptr);
}

// CP866 holds ASCII as its lower half: English on the screen, in the report
// and in the help file is plain ASCII, readable by any printer and viewer.
// The one byte beyond is the no-break space of the too-small message, which
// joins the words of its unit and is shown as a blank.
TEST(Texts, EnglishIsPlainAscii) {
    const suite::Catalogue* english = BuiltInCatalogue("en");
    ASSERT_NE(english, nullptr);
    for (std::size_t i = 0; i < kTextCount; ++i) {
        const auto id = static_cast<TextId>(i);
        for (const char c : english->Translate(SourceText(id))) {
            const auto byte = static_cast<unsigned char>(c);
            const bool noBreakSpace = byte == 0xFF && id == TextId::kTooSmall;
            EXPECT_TRUE(byte < 0x80 || noBreakSpace) << "text " << i << ": byte " << int(byte);
        }
    }
}

TEST(Texts, TheChosenLanguageIsWhatEveryTextSays) {
    const suite::Catalogue* english = BuiltInCatalogue("en");
    ASSERT_NE(english, nullptr);
    LanguageScope scope("");
    struct Case {
        const char* language;
        const suite::Catalogue* catalogue;
    };
    // An unknown language, like none, gives the program's own texts.
    const Case cases[] = {{"en", english}, {"", nullptr}, {"de", nullptr}, {"en", english}};
    for (const Case& c : cases) {
        const unsigned before = LanguageSerial();
        SetLanguage(c.language);
        EXPECT_NE(LanguageSerial(), before) << c.language;
        EXPECT_EQ(ChosenCatalogue(), c.catalogue) << c.language;
        for (std::size_t i = 0; i < kTextCount; ++i) {
            const auto id = static_cast<TextId>(i);
            EXPECT_EQ(Tr(id), c.catalogue ? c.catalogue->Translate(SourceText(id)) : SourceText(id))
                << c.language << " " << i;
        }
    }
    SetLanguage("en");
    EXPECT_EQ(Tr(TextId::kTitle), "   ***  RELIABILITY OF ELECTRONIC EQUIPMENT  ***");
    SetLanguage("");
    EXPECT_EQ(Cp866ToUtf8(Tr(TextId::kTitle)), "   ***  РАСЧЕТ НАДЕЖНОСТИ РЭА НА ЭВМ  ***");
}

}  // namespace
}  // namespace relcalc

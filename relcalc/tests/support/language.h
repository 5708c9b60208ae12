#pragma once

// A test's code in one of relcalc's languages, the earlier one put back
// when it ends.

#include <string_view>

#include "core/texts.h"

namespace relcalc::testing {

// The code of the pseudo-language of the tests' builds (i18n/LINGUAS
// adds it there): every text lengthened and wrapped in "[" ... "~]".
inline constexpr std::string_view kPseudoLanguage = "qps";

// The built-in catalogue of a language, or nullptr.
inline const suite::Catalogue* BuiltInCatalogue(std::string_view language) {
    return suite::FindCatalogue(Catalogues(), language);
}

class LanguageScope {
  public:
    explicit LanguageScope(std::string_view language) : LanguageScope(BuiltInCatalogue(language)) {}
    explicit LanguageScope(const suite::Catalogue* catalogue) : previous_(ChosenCatalogue()) {
        SetCatalogue(catalogue);
    }
    ~LanguageScope() { SetCatalogue(previous_); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

  private:
    const suite::Catalogue* previous_;
};

}  // namespace relcalc::testing

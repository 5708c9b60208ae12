#pragma once

#include <clocale>
#include <string>

namespace relcalc::testing {

// Puts the C library in a locale whose decimal separator is a comma while it
// lives, and back in the locale it found when it goes: the program's reading
// and writing of numbers must not follow the locale. ok() is false where no
// such locale is installed.
class CommaLocale {
  public:
    CommaLocale() {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        saved_ = previous ? previous : "C";
        ok_ = std::setlocale(LC_ALL, "ru_RU.UTF-8") || std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    ~CommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool ok() const { return ok_; }

  private:
    std::string saved_;
    bool ok_ = false;
};

}  // namespace relcalc::testing

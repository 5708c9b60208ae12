// The token rules against a reference built another way: the grammar as a
// POSIX regular expression, the values from the C library's strtod and strtol
// (exact, and locale-free here since nothing sets a locale). Any difference,
// in what is accepted or in a single bit of a value, is a fault.

#include <regex.h>

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/tokens.h"

namespace {

class Grammar {
  public:
    explicit Grammar(const char* pattern) {
        if (regcomp(&regex_, pattern, REG_EXTENDED | REG_NOSUB) != 0) __builtin_trap();
    }
    Grammar(const Grammar&) = delete;
    Grammar& operator=(const Grammar&) = delete;
    ~Grammar() { regfree(&regex_); }

    // regexec stops at a NUL byte, which no token may hold anyway.
    bool Matches(const std::string& text) const {
        return text.find('\0') == std::string::npos &&
               regexec(&regex_, text.c_str(), 0, nullptr, 0) == 0;
    }

  private:
    regex_t regex_{};
};

std::optional<std::int16_t> ReferenceInteger(const std::string& token) {
    static const Grammar grammar("^[+-]?([0-9]+|[$][0-9A-Fa-f]+)$");
    if (!grammar.Matches(token)) return std::nullopt;
    std::string digits = token;
    int base = 10;
    if (const std::size_t dollar = digits.find('$'); dollar != std::string::npos) {
        digits.erase(dollar, 1);
        base = 16;
    }
    errno = 0;
    const long value = std::strtol(digits.c_str(), nullptr, base);
    if (errno == ERANGE || value < INT16_MIN || value > INT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

std::optional<double> ReferenceReal(const std::string& token) {
    static const Grammar grammar("^[+-]?([0-9]+([.][0-9]+)?|[.][0-9]+)([eE][+-]?[0-9]+)?$");
    if (!grammar.Matches(token)) return std::nullopt;
    const double value = std::strtod(token.c_str(), nullptr);
    if (std::isinf(value)) return std::nullopt;
    return value;
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string token(reinterpret_cast<const char*>(data), size);

    if (relcalc::ParseIntegerToken(token) != ReferenceInteger(token)) __builtin_trap();

    const auto real = relcalc::ParseRealToken(token);
    const auto expected = ReferenceReal(token);
    if (real.has_value() != expected.has_value()) __builtin_trap();
    if (real && !SameBits(*real, *expected)) __builtin_trap();
    return 0;
}

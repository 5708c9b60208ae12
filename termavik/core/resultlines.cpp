#include "core/resultlines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace termavik {
namespace {

// "%.6f" of the C library, which is exact and rounds ties to even on the
// exact binary value, as std::to_chars with a precision is defined to be (the
// C++ library of the WebAssembly build lacks to_chars for double). The
// application object sets the C library's locale from the environment, so
// the locale's decimal point, whatever bytes it is, is put back as ".";
// "inf" and "nan" have none.
void AppendFixed6(std::string& out, double value) {
    // A not-a-number's sign depends on the processor (x86-64 makes 0/0
    // negative, aarch64 positive) and means nothing: one text everywhere.
    if (std::isnan(value)) {
        out.append("nan");
        return;
    }
    const int length = std::snprintf(nullptr, 0, "%.6f", value);
    if (length <= 0) return;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.6f", value);
    text.pop_back();
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isPart = [&](char c) { return isDigit(c) || c == '-'; };
    const auto point = std::find_if_not(text.cbegin(), text.cend(), isPart);
    if (point == text.cbegin() || point == text.cend() || !isDigit(point[-1])) {
        out += text;
        return;
    }
    out.append(text.cbegin(), point);
    out += '.';
    out.append(std::find_if(point, text.cend(), isDigit), text.cend());
}

struct LineFormat {
    std::string_view label;
    double ThermalResults::*value;
};

constexpr LineFormat kLines[kResultLineCount] = {
    {"Sкс = ", &ThermalResults::Skc},         {"lz = ", &ThermalResults::lz},
    {"Sз = ", &ThermalResults::Sz},           {"Sкв = ", &ThermalResults::Skv},
    {"СИГМАкс = ", &ThermalResults::sigmaKc}, {"tз = ", &ThermalResults::tz},
    {"tm1 = ", &ThermalResults::tm1},         {"tm2 = ", &ThermalResults::tm2},
    {"БЕТА 1,2 = ", &ThermalResults::beta},
};

}  // namespace

std::string FormatFixed6(double value) {
    std::string s;
    AppendFixed6(s, value);
    return s;
}

ResultLines FormResultLines(const ThermalResults& results) {
    ResultLines lines;
    for (std::size_t k = 0; k < kResultLineCount; ++k) {
        std::string& text = lines[k].text;
        text.reserve(kLines[k].label.size() + 16);
        text.append(kLines[k].label);
        AppendFixed6(text, results.*kLines[k].value);
        lines[k].x = 10;
        lines[k].y = 10 + 20 * static_cast<int>(k);
    }
    return lines;
}

}  // namespace termavik

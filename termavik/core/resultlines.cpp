#include "core/resultlines.h"

#include "suite/translatable.h"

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
    // Nearly every figure fits the buffer, and is formatted once; the
    // largest take over 300 characters and are formatted again at length.
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.6f", value);
    if (length <= 0) return;
    std::string_view text(buffer, static_cast<std::size_t>(length));
    std::string whole;
    if (static_cast<std::size_t>(length) >= sizeof buffer) {
        whole.assign(static_cast<std::size_t>(length) + 1, '\0');
        std::snprintf(whole.data(), whole.size(), "%.6f", value);
        whole.pop_back();
        text = whole;
    }
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isPart = [&](char c) { return isDigit(c) || c == '-'; };
    const auto point = std::find_if_not(text.cbegin(), text.cend(), isPart);
    if (point == text.cbegin() || point == text.cend() || !isDigit(point[-1])) {
        out.append(text);
        return;
    }
    out.append(text.cbegin(), point);
    out += '.';
    out.append(std::find_if(point, text.cend(), isDigit), text.cend());
}

struct LineFormat {
    const char* label;
    double ThermalResults::*value;
};

// The labels are the words and symbols of the lines, marked for the
// catalogues; the " = " after them and the figures are the same in every
// language.
constexpr LineFormat kLines[kResultLineCount] = {
    //: The outer surface of the casing (a symbol, S with a subscript).
    {QT_TRANSLATE_NOOP("ResultLines", "Sкс"), &ThermalResults::Skc},
    //: The height of the zone the boards or the chassis take up.
    {QT_TRANSLATE_NOOP("ResultLines", "lz"), &ThermalResults::lz},
    //: The surface of that zone.
    {QT_TRANSLATE_NOOP("ResultLines", "Sз"), &ThermalResults::Sz},
    //: The inner surface of the casing.
    {QT_TRANSLATE_NOOP("ResultLines", "Sкв"), &ThermalResults::Skv},
    //: Sigma of the casing, eight times its outer surface; the Greek letter
    //: spelt out in capitals.
    {QT_TRANSLATE_NOOP("ResultLines", "СИГМАкс"), &ThermalResults::sigmaKc},
    //: The temperature of the zone.
    {QT_TRANSLATE_NOOP("ResultLines", "tз"), &ThermalResults::tz},
    //: A mean temperature.
    {QT_TRANSLATE_NOOP("ResultLines", "tm1"), &ThermalResults::tm1},
    //: A mean temperature.
    {QT_TRANSLATE_NOOP("ResultLines", "tm2"), &ThermalResults::tm2},
    //: Beta, the reciprocal of an absolute temperature; the Greek letter
    //: spelt out in capitals.
    {QT_TRANSLATE_NOOP("ResultLines", "БЕТА 1,2"), &ThermalResults::beta},
};

constexpr std::string_view kEquals = " = ";

}  // namespace

std::string FormatFixed6(double value) {
    std::string s;
    AppendFixed6(s, value);
    return s;
}

std::span<const char* const, kResultLineCount> ResultLabels() {
    static constexpr auto kLabels = [] {
        std::array<const char*, kResultLineCount> labels{};
        for (std::size_t k = 0; k < kResultLineCount; ++k)
            labels[k] = kLines[k].label;
        return labels;
    }();
    return kLabels;
}

ResultLines FormResultLines(const ThermalResults& results) {
    std::array<std::string_view, kResultLineCount> labels;
    for (std::size_t k = 0; k < kResultLineCount; ++k)
        labels[k] = kLines[k].label;
    return FormResultLines(results, labels);
}

ResultLines FormResultLines(const ThermalResults& results,
                            std::span<const std::string_view, kResultLineCount> labels) {
    ResultLines lines;
    for (std::size_t k = 0; k < kResultLineCount; ++k) {
        std::string& text = lines[k].text;
        text.reserve(labels[k].size() + kEquals.size() + 16);
        text.append(labels[k]);
        text.append(kEquals);
        AppendFixed6(text, results.*kLines[k].value);
        lines[k].x = 10;
        lines[k].y = 10 + 20 * static_cast<int>(k);
    }
    return lines;
}

}  // namespace termavik

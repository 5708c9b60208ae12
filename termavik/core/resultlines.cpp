#include "core/resultlines.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace termavik {
namespace {

// Sign, every integer digit of the largest double, point, six decimals.
constexpr std::size_t kMaxFixed6 = 1 + std::numeric_limits<double>::max_exponent10 + 1 + 1 + 6;

void AppendFixed6(std::string& out, double value) {
    // A not-a-number's sign depends on the processor (x86-64 makes 0/0
    // negative, aarch64 positive) and means nothing: one text everywhere.
    if (std::isnan(value)) {
        out.append("nan");
        return;
    }
    char buf[kMaxFixed6 + 8];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 6);
    if (ec == std::errc{}) {
        out.append(buf, end);
    }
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

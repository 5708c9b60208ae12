// The nine result lines from any nine doubles (infinities, not-a-numbers and
// the largest values included): nine lines at their places, each its label
// and the value in "%lf" form (a minus sign only, the integer part without
// leading zeros or grouping, "." and six decimals), which reads back to the
// value within the half of the sixth decimal that the form rounds away.
#include "core/resultlines.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using termavik::kResultLineCount;

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

constexpr std::string_view kLabels[kResultLineCount] = {
    "Sкс = ", "lz = ", "Sз = ", "Sкв = ", "СИГМАкс = ", "tз = ", "tm1 = ", "tm2 = ", "БЕТА 1,2 = ",
};

bool AllDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

void CheckNumber(std::string_view number, double value) {
    const std::string copy(number);
    const double back = std::strtod(copy.c_str(), nullptr);
    if (std::isnan(value)) {
        Check(number == "nan");
        Check(std::isnan(back));
        return;
    }
    if (std::isinf(value)) {
        Check(number == (value > 0 ? "inf" : "-inf"));
        Check(back == value);
        return;
    }
    std::string_view digits = number;
    if (!digits.empty() && digits[0] == '-') digits.remove_prefix(1);
    const auto point = digits.find('.');
    Check(point != std::string_view::npos);
    const std::string_view whole = digits.substr(0, point), decimals = digits.substr(point + 1);
    Check(AllDigits(whole) && (whole.size() == 1 || whole[0] != '0'));
    Check(AllDigits(decimals) && decimals.size() == 6);
    Check((number[0] == '-') == std::signbit(value));
    // Every double at or above 2^52 is whole, so its text is exact.
    const double magnitude = std::fabs(value);
    if (magnitude >= 4503599627370496.0) {
        Check(back == value);
    } else {
        const double ulp = std::nextafter(magnitude, INFINITY) - magnitude;
        Check(std::fabs(back - value) <= 5e-7 + 2 * ulp);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double values[kResultLineCount] = {};
    std::memcpy(values, data, std::min(size, sizeof values));
    const termavik::ThermalResults results{values[0], values[1], values[2], values[3], values[4],
                                           values[5], values[6], values[7], values[8]};
    const termavik::ResultLines lines = termavik::FormResultLines(results);
    Check(lines.size() == kResultLineCount);
    for (int k = 0; k < kResultLineCount; ++k) {
        const termavik::ResultLine& line = lines[k];
        Check(line.x == 10 && line.y == 10 + 20 * k);
        const std::string_view text = line.text;
        Check(text.substr(0, kLabels[k].size()) == kLabels[k]);
        CheckNumber(text.substr(kLabels[k].size()), values[k]);
    }
    return 0;
}

/*
 * Shapes single figures for the results' outputs by adding or stripping the blanks around them.
 */
#include "core/figures.h"

#include <cmath>

#include "core/fields.h"
#include "core/texts.h"

namespace relcalc {

std::string_view RowName(int r) {
    return Unpadded(kRowLabels[r]);
}

std::string MtbfField(double mtbf) {
    if (std::isfinite(mtbf)) return FormatFixed(mtbf, 7, 0);
    // CP866 holds one byte per character, so size() counts columns: "БЕСКОН." fills all seven, and
    // a longer translation widens the field.
    const std::string_view endless = Tr(TextId::kEndless);
    std::string field(endless.size() < 7 ? 7 - endless.size() : 0, ' ');
    field += endless;
    return field;
}

std::string_view Unpadded(std::string_view field) {
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return field.substr(first, field.find_last_not_of(' ') - first + 1);
}

}  // namespace relcalc

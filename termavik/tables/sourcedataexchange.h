#pragma once

#include <cstdint>
#include <span>

#include "core/sourcedata.h"

// The data exchange of "Исходные данные" as a table: which control feeds
// which field of the record, as what, within which inclusive bounds, in the
// order of reading. That order decides which field a message concerns when
// several are wrong; it is neither the tab order nor the order on the screen.
// The desktop dialog and the browser page both read their fields by it.
enum class ExchangeKind {
    Number,   // a decimal text into a double, then its range
    Integer,  // a decimal integer into a 32-bit field, then its range
    Radio,    // the position of the selected button of the group the id starts
};

struct ExchangeStep {
    int id;
    ExchangeKind kind;
    double termavik::SourceData::*number;       // Number
    std::int32_t termavik::SourceData::*whole;  // Integer and Radio
    double min, max;                            // not for Radio
};

std::span<const ExchangeStep> SourceDataExchange();

#pragma once

#include "core/sourcedata.h"

namespace termavik {

// The nine results, in the order of the lines that show them.
struct ThermalResults {
    double Skc;      // outer surface of the casing (less the openings when sealed)
    double lz;       // height of the board or chassis zone
    double Sz;       // surface of that zone
    double Skv;      // inner surface of the casing
    double sigmaKc;  // eight times Skc
    double tz;       // temperature of the zone
    double tm1;      // two mean temperatures
    double tm2;
    double beta;  // reciprocal absolute temperature
};

// A pure function of the record. Checks nothing: a zero board area or
// tc = -273 gives an infinity or a not-a-number, which is shown as a value.
ThermalResults ComputeResults(const SourceData& rec);

}  // namespace termavik

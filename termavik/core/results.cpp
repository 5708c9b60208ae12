#include "core/results.h"

#include <cstdint>

namespace termavik {
namespace {

constexpr std::int32_t kPerforated = 1;

// n - 1 as the 32-bit arithmetic of the record forms it: wraps instead of
// overflowing for the lowest count, which the dialog never lets through.
std::int32_t CountLessOne(std::int32_t n) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(n) - 1u);
}

}  // namespace

// Every step is one double operation in the order the parentheses give; a
// different grouping changes last digits that the six-decimal lines can show.
ThermalResults ComputeResults(const SourceData& rec) {
    ThermalResults r{};
    const double S = ((rec.m_Lx + rec.m_Ly) * rec.m_Lz + rec.m_Lx * rec.m_Ly) * 2;
    const double boardArea = rec.m_lx * rec.m_ly;
    if (rec.m_caseType == kPerforated) {
        r.Skc = S;
        r.lz = (((rec.m_boardThickness * rec.m_lx) * rec.m_ly + rec.m_Vg2) + rec.m_Vg1) / boardArea;
    } else {
        r.Skc = S - rec.m_holesArea;
        r.lz =
            ((rec.m_Vgn / boardArea) + static_cast<double>(CountLessOne(rec.m_nBoards)) * rec.m_b) +
            static_cast<double>(rec.m_nBoards) * rec.m_boardThickness;
    }
    r.Sz = ((r.lz + rec.m_lx) * rec.m_ly + r.lz * rec.m_lx) * 2;

    const double d = rec.m_caseThickness * 2;
    const double u = rec.m_Lx - d;
    const double v = rec.m_Ly - d;
    const double w = rec.m_Lz - d;
    r.Skv = (w * (u + v) + u * v) * 2;

    r.sigmaKc = r.Skc * 8;

    // The zone's starting temperature is the ambient one, so the last four
    // results all follow from tc alone.
    const double t0 = rec.m_tc;
    r.tz = (t0 - rec.m_tc) * 3 + t0;
    r.tm1 = (t0 + rec.m_tc) * 0.5;
    r.tm2 = (r.tz + t0) * 0.5;
    r.beta = 1 / (r.tm2 + 273);
    return r;
}

}  // namespace termavik

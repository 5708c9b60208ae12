#pragma once

#include <cstdint>

namespace termavik {

// The figures of one unit as the user enters them in the input dialog. The
// dialog class carries this record as its data; the computation only reads it.
struct SourceData {
    double m_b = 0;   // gap between neighbouring boards
    double m_Lx = 0;  // casing dimensions
    double m_Ly = 0;
    double m_Lz = 0;
    std::int32_t m_nBoards = 0;  // number of boards
    double m_P = 0;              // power consumed (kept, not used)
    double m_lx = 0;             // board or chassis dimensions
    double m_ly = 0;
    double m_boardThickness = 0;
    double m_caseThickness = 0;
    std::int32_t m_caseType = -1;  // 0 sealed, 1 perforated, -1 none selected
    double m_Vg1 = 0;              // element volumes on the chassis
    double m_Vg2 = 0;
    double m_Vgn = 0;            // element volume of the board stack
    std::int32_t m_layout = -1;  // 0 on a chassis, 1 on parallel boards (kept, not used)
    double m_b0 = 0;             // distance from the outer board to the casing (kept, not used)
    double m_holesArea = 0;      // total area of the openings in the casing
    double m_g = 0;              // free-fall acceleration (kept, not used)
    double m_tc = 0;             // ambient temperature, degrees Celsius
    double m_tdop = 0;           // permissible temperature (kept, not used)

    bool operator==(const SourceData&) const = default;
};

// The figures the user starts from: the view writes them before the dialog opens.
SourceData DefaultSourceData();

}  // namespace termavik

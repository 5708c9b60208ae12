/*
 * Gives a complete starting record, in which both choices become 0 instead of the -1 that means
 * none selected.
 */
#include "core/sourcedata.h"

namespace termavik {

SourceData DefaultSourceData() {
    SourceData d;
    d.m_b = 0.2;
    d.m_Lx = 0.2;
    d.m_Ly = 0.2;
    d.m_Lz = 0.2;
    d.m_nBoards = 5;
    d.m_P = 120;
    d.m_lx = 0.1;
    d.m_ly = 0.2;
    d.m_boardThickness = 0.002;
    d.m_caseThickness = 0.002;
    // Sealed, so ComputeResults gets lz = 0.05 / 0.02 + 4 * 0.2 + 5 * 0.002 = 3.31.
    d.m_caseType = 0;
    d.m_Vg1 = 0.01;
    d.m_Vg2 = 0.01;
    d.m_Vgn = 0.05;
    d.m_layout = 0;
    d.m_b0 = 10;
    d.m_holesArea = 0.1;
    d.m_g = 9.8;
    d.m_tc = 20;
    d.m_tdop = 50;
    return d;
}

}  // namespace termavik

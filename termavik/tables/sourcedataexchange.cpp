/*
 * Ties the input controls to the fields of SourceData through a compile-time table of steps, which
 * a reader walks from first to last. Three small builders fill in the steps: each sets one of the
 * two member pointers and leaves the other null, so the kind must be looked at before either
 * pointer is followed.
 */
#include "tables/sourcedataexchange.h"

#include "tables/resource.h"

namespace {

using termavik::SourceData;

constexpr double kMaxSize = 1000000000;
// Stays below 2147483647, so the bound still fits when it is narrowed to the 32-bit field it
// limits.
constexpr double kMaxBoards = 1000000000;

constexpr ExchangeStep Number(int id, double SourceData::*field, double min, double max) {
    return {id, ExchangeKind::Number, field, nullptr, min, max};
}
constexpr ExchangeStep Integer(int id, std::int32_t SourceData::*field, double min, double max) {
    return {id, ExchangeKind::Integer, nullptr, field, min, max};
}
// The zeros are fillers, not a range: taken as bounds they would refuse the second button,
// position 1.
constexpr ExchangeStep Radio(int id, std::int32_t SourceData::*field) {
    return {id, ExchangeKind::Radio, nullptr, field, 0, 0};
}

// Some members differ by case alone, as m_Lx and m_lx do, and a swapped pair would still compile.
constexpr ExchangeStep kSteps[] = {
    Number(IDC_B, &SourceData::m_b, 0, kMaxSize),
    Number(IDC_CASE_LX, &SourceData::m_Lx, 0, kMaxSize),
    Number(IDC_CASE_LY, &SourceData::m_Ly, 0, kMaxSize),
    Number(IDC_CASE_LZ, &SourceData::m_Lz, 0, kMaxSize),
    Integer(IDC_NBOARDS, &SourceData::m_nBoards, 1, kMaxBoards),
    Number(IDC_P, &SourceData::m_P, 0, kMaxSize),
    Number(IDC_BOARD_LX, &SourceData::m_lx, 0, kMaxSize),
    Number(IDC_BOARD_LY, &SourceData::m_ly, 0, kMaxSize),
    Number(IDC_BOARD_THICKNESS, &SourceData::m_boardThickness, 0, kMaxSize),
    Number(IDC_CASE_THICKNESS, &SourceData::m_caseThickness, 0, kMaxSize),
    Radio(IDC_CASE_SEALED, &SourceData::m_caseType),
    Number(IDC_VG1, &SourceData::m_Vg1, 0, kMaxSize),
    Number(IDC_VG2, &SourceData::m_Vg2, 0, kMaxSize),
    Number(IDC_VGN, &SourceData::m_Vgn, 0, kMaxSize),
    Radio(IDC_LAYOUT_CHASSIS, &SourceData::m_layout),
    Number(IDC_B0, &SourceData::m_b0, 0, kMaxSize),
    Number(IDC_HOLES_AREA, &SourceData::m_holesArea, 0, kMaxSize),
    Number(IDC_G, &SourceData::m_g, 0, 1000000),
    Number(IDC_TC, &SourceData::m_tc, -273, 500),
    Number(IDC_TDOP, &SourceData::m_tdop, -273, 1000),
};

}  // namespace

std::span<const ExchangeStep> SourceDataExchange() {
    return kSteps;
}

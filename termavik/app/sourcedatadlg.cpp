#include "app/sourcedatadlg.h"

#include "app/resource.h"
#include "framework/dataexchange.h"

namespace {

constexpr double kMaxSize = 1000000000;
constexpr std::int32_t kMaxBoards = 1000000000;

}  // namespace

CSourceDataDlg::CSourceDataDlg(QWidget* parent) : CDialog(SourceDataTemplate(), parent) {}

// The order of reading decides which field a message concerns when several are
// wrong; it is neither the tab order nor the order on the screen.
void CSourceDataDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_B, m_b);
    DDV_MinMaxDouble(pDX, m_b, 0, kMaxSize);
    DDX_Text(pDX, IDC_CASE_LX, m_Lx);
    DDV_MinMaxDouble(pDX, m_Lx, 0, kMaxSize);
    DDX_Text(pDX, IDC_CASE_LY, m_Ly);
    DDV_MinMaxDouble(pDX, m_Ly, 0, kMaxSize);
    DDX_Text(pDX, IDC_CASE_LZ, m_Lz);
    DDV_MinMaxDouble(pDX, m_Lz, 0, kMaxSize);
    DDX_Text(pDX, IDC_NBOARDS, m_nBoards);
    DDV_MinMaxInt(pDX, m_nBoards, 1, kMaxBoards);
    DDX_Text(pDX, IDC_P, m_P);
    DDV_MinMaxDouble(pDX, m_P, 0, kMaxSize);
    DDX_Text(pDX, IDC_BOARD_LX, m_lx);
    DDV_MinMaxDouble(pDX, m_lx, 0, kMaxSize);
    DDX_Text(pDX, IDC_BOARD_LY, m_ly);
    DDV_MinMaxDouble(pDX, m_ly, 0, kMaxSize);
    DDX_Text(pDX, IDC_BOARD_THICKNESS, m_boardThickness);
    DDV_MinMaxDouble(pDX, m_boardThickness, 0, kMaxSize);
    DDX_Text(pDX, IDC_CASE_THICKNESS, m_caseThickness);
    DDV_MinMaxDouble(pDX, m_caseThickness, 0, kMaxSize);
    DDX_Radio(pDX, IDC_CASE_SEALED, m_caseType);
    DDX_Text(pDX, IDC_VG1, m_Vg1);
    DDV_MinMaxDouble(pDX, m_Vg1, 0, kMaxSize);
    DDX_Text(pDX, IDC_VG2, m_Vg2);
    DDV_MinMaxDouble(pDX, m_Vg2, 0, kMaxSize);
    DDX_Text(pDX, IDC_VGN, m_Vgn);
    DDV_MinMaxDouble(pDX, m_Vgn, 0, kMaxSize);
    DDX_Radio(pDX, IDC_LAYOUT_CHASSIS, m_layout);
    DDX_Text(pDX, IDC_B0, m_b0);
    DDV_MinMaxDouble(pDX, m_b0, 0, kMaxSize);
    DDX_Text(pDX, IDC_HOLES_AREA, m_holesArea);
    DDV_MinMaxDouble(pDX, m_holesArea, 0, kMaxSize);
    DDX_Text(pDX, IDC_G, m_g);
    DDV_MinMaxDouble(pDX, m_g, 0, 1000000);
    DDX_Text(pDX, IDC_TC, m_tc);
    DDV_MinMaxDouble(pDX, m_tc, -273, 500);
    DDX_Text(pDX, IDC_TDOP, m_tdop);
    DDV_MinMaxDouble(pDX, m_tdop, -273, 1000);
}

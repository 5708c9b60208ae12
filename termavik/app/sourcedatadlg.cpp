#include "app/sourcedatadlg.h"

#include "framework/dataexchange.h"

namespace {

constexpr double kMaxSize = 1000000000;

}  // namespace

CSourceDataDlg::CSourceDataDlg(QWidget* parent) : CDialog(SourceDataTemplate(), parent) {}

// The order of reading decides which field a message concerns when several are
// wrong; it is neither the tab order nor the order on the screen.
void CSourceDataDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 1021, m_b);
    DDV_MinMaxDouble(pDX, m_b, 0, kMaxSize);
    DDX_Text(pDX, 1007, m_Lx);
    DDV_MinMaxDouble(pDX, m_Lx, 0, kMaxSize);
    DDX_Text(pDX, 1009, m_Ly);
    DDV_MinMaxDouble(pDX, m_Ly, 0, kMaxSize);
    DDX_Text(pDX, 1008, m_Lz);
    DDV_MinMaxDouble(pDX, m_Lz, 0, kMaxSize);
    DDX_Text(pDX, 1014, m_nBoards);
    DDV_MinMaxInt(pDX, m_nBoards, 1, 1000000000);
    DDX_Text(pDX, 1015, m_P);
    DDV_MinMaxDouble(pDX, m_P, 0, kMaxSize);
    DDX_Text(pDX, 1010, m_lx);
    DDV_MinMaxDouble(pDX, m_lx, 0, kMaxSize);
    DDX_Text(pDX, 1011, m_ly);
    DDV_MinMaxDouble(pDX, m_ly, 0, kMaxSize);
    DDX_Text(pDX, 1012, m_boardThickness);
    DDV_MinMaxDouble(pDX, m_boardThickness, 0, kMaxSize);
    DDX_Text(pDX, 1022, m_caseThickness);
    DDV_MinMaxDouble(pDX, m_caseThickness, 0, kMaxSize);
    DDX_Radio(pDX, 1005, m_caseType);
    DDX_Text(pDX, 1018, m_Vg1);
    DDV_MinMaxDouble(pDX, m_Vg1, 0, kMaxSize);
    DDX_Text(pDX, 1019, m_Vg2);
    DDV_MinMaxDouble(pDX, m_Vg2, 0, kMaxSize);
    DDX_Text(pDX, 1020, m_Vgn);
    DDV_MinMaxDouble(pDX, m_Vgn, 0, kMaxSize);
    DDX_Radio(pDX, 1003, m_layout);
    DDX_Text(pDX, 1025, m_b0);
    DDV_MinMaxDouble(pDX, m_b0, 0, kMaxSize);
    DDX_Text(pDX, 1016, m_holesArea);
    DDV_MinMaxDouble(pDX, m_holesArea, 0, kMaxSize);
    DDX_Text(pDX, 1026, m_g);
    DDV_MinMaxDouble(pDX, m_g, 0, 1000000);
    DDX_Text(pDX, 1023, m_tc);
    DDV_MinMaxDouble(pDX, m_tc, -273, 500);
    DDX_Text(pDX, 1024, m_tdop);
    DDV_MinMaxDouble(pDX, m_tdop, -273, 1000);
}

/*
 * Builds the bars around the main window. OnCreate lets the base class go first, then creates and
 * fills the toolbar and the status bar, and docks the toolbar last; a failure on the way returns
 * -1.
 */
#include "app/mainframe.h"

#include "rules/commandids.h"
#include "tables/resource.h"

namespace {
const int kIndicators[] = {
    ids::kSeparator,  // the message pane
    ids::kIndicatorCaps,
    ids::kIndicatorNum,
    ids::kIndicatorScroll,
};
}  // namespace

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(CCreateContext& context) {
    if (CFrameWnd::OnCreate(context) == -1) return -1;

    using namespace bars;
    if (!m_wndToolBar.CreateEx(
            this,
            Flat | Visible | AlignTop | BorderBottom | Gripper | ToolTips | FlyBy | SizeDynamic,
            ids::kToolBar) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;

    // The pane count is taken from the array, so kIndicators can grow without a change here.
    if (!m_wndStatusBar.Create(this, Visible | AlignBottom | BorderTop, ids::kStatusBar) ||
        !m_wndStatusBar.SetIndicators(kIndicators, std::size(kIndicators)))
        return -1;

    m_wndToolBar.EnableDocking(Qt::AllToolBarAreas);
    EnableDocking(Qt::AllToolBarAreas);
    DockControlBar(&m_wndToolBar);
    return 0;
}

#pragma once

#include "framework/controlbars.h"
#include "framework/frame.h"

// The main window: the view with the toolbar above it and the status bar below.
class CMainFrame : public CFrameWnd {
    Q_OBJECT
  public:
    CMainFrame() = default;
    bool PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(CCreateContext& context) override;

    CStatusBar* StatusBar() { return &m_wndStatusBar; }
    CToolBar* ToolBar() { return &m_wndToolBar; }

  protected:
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
};

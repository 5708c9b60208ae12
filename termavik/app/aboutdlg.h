#pragma once

#include "framework/dialog.h"

// The About box, template 100.
class CAboutDlg : public CDialog {
  public:
    enum { IDD = 100 };
    CAboutDlg();
};

const DialogTemplate& AboutTemplate();

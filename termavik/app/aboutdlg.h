/*
 * Gives the About dialog its own type and template number.
 */
#pragma once

#include "app/abouttemplate.h"
#include "app/resource.h"
#include "framework/dialog.h"

// The About box, template 100.
class CAboutDlg : public CDialog {
  public:
    enum { IDD = IDD_ABOUTBOX };
    CAboutDlg();
};

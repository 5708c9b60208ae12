/*
 * Declares the About box, a dialog tied to its template id.
 */
#pragma once

#include "framework/dialog.h"
#include "tables/abouttemplate.h"
#include "tables/resource.h"

// The About box, template 100.
class CAboutDlg : public CDialog {
  public:
    enum { IDD = IDD_ABOUTBOX };
    CAboutDlg();
};

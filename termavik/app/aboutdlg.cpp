/*
 * Builds the About box from the template that AboutTemplate returns.
 */
#include "app/aboutdlg.h"

CAboutDlg::CAboutDlg() : CDialog(AboutTemplate()) {}

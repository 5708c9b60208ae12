#pragma once

#include "core/sourcedata.h"
#include "framework/dialog.h"
#include "tables/resource.h"
#include "tables/sourcedatatemplate.h"

// The dialog "Исходные данные": edits the input record, which is its own data
// (the twenty public m_ fields). Construction leaves every number 0 and both
// selections -1; the owner writes the defaults before DoModal.
class CSourceDataDlg : public CDialog, public termavik::SourceData {
  public:
    enum { IDD = IDD_SOURCEDATA };

    explicit CSourceDataDlg(QWidget* parent = nullptr);

    termavik::SourceData& Record() { return *this; }
    const termavik::SourceData& Record() const { return *this; }

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

#pragma once

#include "app/sourcedatadlg.h"
#include "core/resultlines.h"
#include "framework/view.h"

#include <QSize>
#include <QStringList>

// The view: owns the input dialog (whose data is the input record), runs it
// once while the main window is being built, and draws the result lines on
// the screen, on paper and in print preview when it was accepted.
class CTermavikView : public CScrollView {
    Q_OBJECT
  public:
    CTermavikView();

    bool PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    int Accepted() const { return m_bAccepted; }
    // The lines the draw step writes, and the size they take in a context's
    // stock font.
    QStringList DrawnLines() const;
    QSize DrawnExtent() const;

  private:
    CSourceDataDlg m_sourceDlg;
    std::int32_t m_bAccepted = 0;
    // Formed once from the accepted record, which nothing changes later; every
    // paint, print and measurement draws these.
    termavik::ResultLines m_lines{};
};

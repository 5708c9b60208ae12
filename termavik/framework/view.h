#pragma once

#include "framework/cmdtarget.h"
#include "framework/createcontext.h"
#include "framework/createstruct.h"
#include "framework/document.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QRect>
#include <QSize>

class CDC;
class CFrameWnd;
class QPageLayout;
class QPagedPaintDevice;
class QPrinter;
class PrintSupport;

// What a print job knows: for a preview or a direct print no dialog is shown;
// the pages to print; the part of the page to draw into, in logical units.
struct CPrintInfo {
    bool m_bPreview = false;
    bool m_bDirect = false;
    QPrinter* m_pPrinter = nullptr;
    int m_nMinPage = 1;
    int m_nMaxPage = 1;
    int m_nCurPage = 1;
    QRect m_rectDraw;
};

// A view: the client of a frame, drawing its document through one draw step
// for the screen, the printer and the print preview. It passes a new title
// of its document on to its frame.
class CView : public QAbstractScrollArea, public CCmdTarget {
    Q_OBJECT
  public:
    CView();

    // Runs before the view window is part of the frame; false stops creation.
    virtual bool PreCreateWindow(CREATESTRUCT& cs);
    bool Create(CFrameWnd* parent, CCreateContext& context);

    virtual void OnInitialUpdate();
    virtual void OnUpdate();
    // The draw step: `dc` is prepared for the screen (scroll position applied)
    // or for a printer page.
    virtual void OnDraw(CDC* dc) = 0;
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);

    virtual bool OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
    // The print dialog for Print; none for a preview or a direct print.
    bool DoPreparePrinting(CPrintInfo* info);

    // The standard print handlers.
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    // Prints on the application's printer without a dialog, as the direct
    // print command does; false when it could not be done.
    bool PrintDirect();

    // Null once the document is gone.
    CDocument* GetDocument() const { return m_pDocument; }

  protected:
    void paintEvent(QPaintEvent* e) override;
    virtual QPoint ScrollOrigin() const { return {}; }

  private:
    // Prints every page of `info` on its printer; false, after a message,
    // when the printer could not be started or its output file not written
    // completely.
    bool PrintPages(CPrintInfo& info);
    // Puts the application's printer in `info` and runs the print
    // preparation; false when printing should not go on.
    bool PrepareJob(CPrintInfo& info);
    // Draws every page of `info` on `device`; false when it could not be
    // started.
    bool DrawPages(QPagedPaintDevice& device, const QPageLayout& layout, int resolution,
                   CPrintInfo& info);
    // Prints to `fileName`, the printer's PDF output file; false, with
    // `reason`, when any part of the file could not be written.
    bool PrintToFile(const PrintSupport& printing, QPrinter& printer, const QString& fileName,
                     CPrintInfo& info, QString& reason);

    QPointer<CDocument> m_pDocument;
    CFrameWnd* m_frame = nullptr;
};

// Mapping modes of a scrolling view; text mode is one logical unit per
// device pixel, y downwards.
enum MapMode { MM_TEXT = 1 };

// A view with scroll bars over a drawing of a given total size.
class CScrollView : public CView {
    Q_OBJECT
  public:
    // Text mode is the only mapping mode. Empty page and line steps take the
    // defaults: a tenth of the total size per page, a tenth of a page per line.
    void SetScrollSizes(int mapMode, QSize total, QSize page = {}, QSize line = {});
    QPoint GetScrollPosition() const;

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    QPoint ScrollOrigin() const override { return GetScrollPosition(); }

  private:
    // Lets tests read the sizes a view was given.
    friend struct ScrollSizesProbe;

    void UpdateBars();

    QSize m_totalSize;
    QSize m_pageSize;
    QSize m_lineSize;
};

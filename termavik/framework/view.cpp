#include "framework/view.h"

#include "framework/afx.h"
#include "framework/dc.h"
#include "framework/docfile.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/printsupport.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QResizeEvent>
#include <QScrollBar>

CView::CView() {
    setFrameShape(QFrame::StyledPanel);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

bool CView::PreCreateWindow(CREATESTRUCT&) {
    return true;
}

bool CView::Create(CFrameWnd* parent, CCreateContext& context) {
    CREATESTRUCT cs;
    if (!PreCreateWindow(cs)) return false;
    m_frame = parent;
    setParent(parent);
    m_pDocument = context.m_pCurrentDoc;
    if (m_pDocument)
        connect(m_pDocument, &CDocument::titleChanged, this, [this] {
            if (m_frame) m_frame->OnUpdateFrameTitle();
        });
    return true;
}

void CView::OnInitialUpdate() {
    OnUpdate();
}

void CView::OnUpdate() {
    viewport()->update();
}

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

void CView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.translate(-ScrollOrigin());
    CPainterDC dc(painter);
    dc.SetTextColor(palette().color(QPalette::Text));
    dc.SetBkColor(palette().color(QPalette::Base));
    // The viewport has just been filled with its base colour.
    const QBrush& ground = viewport()->palette().brush(QPalette::Base);
    if (viewport()->autoFillBackground() && ground.style() == Qt::SolidPattern)
        dc.SetSurfaceColor(ground.color());
    OnPrepareDC(&dc, nullptr);
    OnDraw(&dc);
}

bool CView::OnPreparePrinting(CPrintInfo* info) {
    return DoPreparePrinting(info);
}
void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}
void CView::OnPrint(CDC* dc, CPrintInfo*) {
    OnDraw(dc);
}

bool CView::DoPreparePrinting(CPrintInfo* info) {
    if (info->m_bPreview || info->m_bDirect) return true;
    const PrintSupport* printing = AfxGetPrintSupport();
    return printing && info->m_pPrinter &&
           printing->RunPrintDialog(*info->m_pPrinter, this, info->m_nMinPage, info->m_nMaxPage);
}

// One logical unit on paper is one pixel of a 96-dpi screen, and the text
// keeps the pixel size it has in the window: the page then shows what the
// window shows, at the same size and spacing. (A unit of one printer dot
// would make the drawing tiny, and lines laid out 20 units apart would
// overlap in any ordinary font.)
bool CView::DrawPages(QPagedPaintDevice& device, const QPageLayout& layout, int resolution,
                      CPrintInfo& info) {
    constexpr double kScreenDpi = 96.0;
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double sx = device.logicalDpiX() / kScreenDpi;
    const double sy = device.logicalDpiY() / kScreenDpi;
    painter.scale(sx, sy);
    const QRect page = layout.paintRectPixels(resolution);
    info.m_rectDraw =
        QRect(0, 0, static_cast<int>(page.width() / sx), static_cast<int>(page.height() / sy));

    CPainterDC dc(painter);
    OnBeginPrinting(&dc, &info);
    for (info.m_nCurPage = info.m_nMinPage; info.m_nCurPage <= info.m_nMaxPage; ++info.m_nCurPage) {
        if (info.m_nCurPage > info.m_nMinPage) device.newPage();
        OnPrepareDC(&dc, &info);
        OnPrint(&dc, &info);
    }
    OnEndPrinting(&dc, &info);
    return painter.end();
}

// Qt's own PDF output ignores failed writes and ends "successfully" with an
// empty or cut file (a full disk, /dev/full). A print to a file is therefore
// written here, with the printer's page layout, resolution and document data,
// by the rules a saved document follows: nothing but a regular file that may
// be written is taken (a FIFO is refused, never waited on), and the new file
// replaces an old one only once it is complete.
bool CView::PrintToFile(const PrintSupport& printing, QPrinter& printer, const QString& fileName,
                        CPrintInfo& info, QString& reason) {
    DocumentFileWriter file(fileName);
    if (!file.Open()) {
        reason = file.ErrorString();
        return false;
    }
    bool drawn = false;
    {
        QPdfWriter writer(file.Device());
        printing.SetUpPdfWriter(printer, writer);
        drawn = DrawPages(writer, printer.pageLayout(), printing.Resolution(printer), info);
    }
    if (!drawn) return false;
    if (!file.Commit()) {
        reason = file.ErrorString();
        return false;
    }
    return true;
}

bool CView::PrintPages(CPrintInfo& info) {
    QPrinter* printer = info.m_pPrinter;
    // A printer was made, so the print support is there.
    const PrintSupport* printing = printer ? AfxGetPrintSupport() : nullptr;
    // The job, and a PDF file, carry the document's title.
    if (printing && m_pDocument) printing->SetDocName(*printer, m_pDocument->GetTitle());
    const QString pdfFile = printing ? printing->PdfFile(*printer) : QString();
    QString reason;
    bool printed = false;
    if (printing && !pdfFile.isEmpty()) {
        printed = PrintToFile(*printing, *printer, pdfFile, info, reason);
    } else if (printing) {
        printed = DrawPages(*printer, printer->pageLayout(), printing->Resolution(*printer), info);
    }
    if (!printed) {
        QString text = QStringLiteral("The document could not be printed.");
        if (!reason.isEmpty())
            text += QStringLiteral("\n\"%1\": %2").arg(DisplayFileName(pdfFile), reason);
        AfxMessageBox(text, QMessageBox::Warning);
    }
    return printed;
}

bool CView::PrepareJob(CPrintInfo& info) {
    info.m_pPrinter = AfxGetPrinter();
    // Without a printer the print support has already said why.
    const PrintSupport* printing = info.m_pPrinter ? AfxGetPrintSupport() : nullptr;
    if (!printing) return false;
    // Named before the print dialog, which proposes the title as the name of
    // a file to print to.
    if (m_pDocument) printing->SetDocName(*info.m_pPrinter, m_pDocument->GetTitle());
    return OnPreparePrinting(&info);
}

void CView::OnFilePrint() {
    CPrintInfo info;
    if (PrepareJob(info)) PrintPages(info);
}

void CView::OnFilePrintDirect() {
    PrintDirect();
}

bool CView::PrintDirect() {
    CPrintInfo info;
    info.m_bDirect = true;
    return PrepareJob(info) && PrintPages(info);
}

void CView::OnFilePrintPreview() {
    CPrintInfo info;
    info.m_bPreview = true;
    if (!PrepareJob(info)) return;
    // PrepareJob has found the print support.
    AfxGetPrintSupport()->RunPreview(*info.m_pPrinter,
                                     m_frame ? static_cast<QWidget*>(m_frame) : this,
                                     [this, &info](QPrinter* printer) {
                                         CPrintInfo page = info;
                                         page.m_pPrinter = printer;
                                         PrintPages(page);
                                     });
}

void CScrollView::SetScrollSizes(int, QSize total, QSize page, QSize line) {
    m_totalSize = total;
    m_pageSize = page.isEmpty() ? total / 10 : page;
    m_lineSize = line.isEmpty() ? m_pageSize / 10 : line;
    UpdateBars();
    viewport()->update();
}

QPoint CScrollView::GetScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CScrollView::UpdateBars() {
    const QSize area = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setRange(0, std::max(0, m_totalSize.width() - area.width()));
    v->setRange(0, std::max(0, m_totalSize.height() - area.height()));
    h->setPageStep(std::max(1, m_pageSize.width()));
    v->setPageStep(std::max(1, m_pageSize.height()));
    h->setSingleStep(std::max(1, m_lineSize.width()));
    v->setSingleStep(std::max(1, m_lineSize.height()));
}

void CScrollView::resizeEvent(QResizeEvent* e) {
    CView::resizeEvent(e);
    UpdateBars();
}

void CScrollView::scrollContentsBy(int, int) {
    viewport()->update();
}

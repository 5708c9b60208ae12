/*
 * Gives a document view its drawing on screen and on paper, and adds scroll bars in a subclass.
 * OnDraw serves both: paintEvent calls it with a painter on the viewport, PrintPages reaches it
 * through OnPrint with one on the printer. The print commands set flags in a CPrintInfo,
 * PrepareJob adds the application's printer and asks OnPreparePrinting, and PrintPages then runs
 * the pages. In CScrollView the sizes from SetScrollSizes and the viewport's size decide the bars'
 * ranges.
 */
#include "framework/scrollview.h"

#include "framework/application.h"
#include "framework/dc.h"
#include "framework/document.h"

#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QScrollBar>

CView::CView() {
    setFrameShape(QFrame::StyledPanel);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

CView::~CView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

bool CView::PreCreateWindow(CREATESTRUCT&) {
    return true;
}

bool CView::Create(CFrameWnd* parent, CCreateContext& context) {
    CREATESTRUCT cs;
    if (!PreCreateWindow(cs)) return false;
    m_frame = parent;
    setParent(parent);
    // Registered only after PreCreateWindow has agreed, so a refused view leaves no entry in the
    // document.
    if (context.m_pCurrentDoc) context.m_pCurrentDoc->AddView(this);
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
    // Lets OnDraw work in document coordinates: with an origin of (0, 100), a point at y 120 lands
    // at y 20.
    painter.translate(-ScrollOrigin());
    CPainterDC dc(painter);
    dc.SetTextColor(palette().color(QPalette::Text));
    dc.SetBkColor(palette().color(QPalette::Base));
    // A null CPrintInfo marks a screen paint; PrintPages passes the job's instead.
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
    QPrintDialog dialog(info->m_pPrinter, this);
    dialog.setMinMax(info->m_nMinPage, info->m_nMaxPage);
    return dialog.exec() == QDialog::Accepted;
}

// One logical unit on paper is one pixel of a 96-dpi screen, and the text
// keeps the pixel size it has in the window: the page then shows what the
// window shows, at the same size and spacing. (A unit of one printer dot
// would make the drawing tiny, and lines laid out 20 units apart would
// overlap in any ordinary font.)
bool CView::PrintPages(CPrintInfo& info) {
    constexpr double kScreenDpi = 96.0;
    QPrinter* printer = info.m_pPrinter;
    QPainter painter;
    if (!printer || !painter.begin(printer)) {
        QMessageBox::warning(this, AfxGetApp() ? AfxGetApp()->m_pszAppName : QString(),
                             QStringLiteral("The document could not be printed."));
        return false;
    }
    // At 600 dpi the scale is 6.25, so a printable width of 4800 dots becomes 768 units in
    // m_rectDraw.
    const double sx = printer->logicalDpiX() / kScreenDpi;
    const double sy = printer->logicalDpiY() / kScreenDpi;
    painter.scale(sx, sy);
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    info.m_rectDraw =
        QRect(0, 0, static_cast<int>(page.width() / sx), static_cast<int>(page.height() / sy));

    CPainterDC dc(painter);
    OnBeginPrinting(&dc, &info);
    for (info.m_nCurPage = info.m_nMinPage; info.m_nCurPage <= info.m_nMaxPage; ++info.m_nCurPage) {
        // begin() has already opened the first page, so pages 1 to 3 need two newPage() calls.
        if (info.m_nCurPage > info.m_nMinPage) printer->newPage();
        OnPrepareDC(&dc, &info);
        OnPrint(&dc, &info);
    }
    OnEndPrinting(&dc, &info);
    return painter.end();
}

bool CView::PrepareJob(CPrintInfo& info) {
    CWinApp* app = AfxGetApp();
    if (!app) return false;
    // Set before OnPreparePrinting, whose dialog works on this printer.
    info.m_pPrinter = &app->GetPrinter();
    return OnPreparePrinting(&info);
}

void CView::OnFilePrint() {
    CPrintInfo info;
    if (PrepareJob(info)) PrintPages(info);
}

void CView::OnFilePrintDirect() {
    CPrintInfo info;
    info.m_bDirect = true;
    if (PrepareJob(info)) PrintPages(info);
}

void CView::OnFilePrintPreview() {
    CPrintInfo info;
    info.m_bPreview = true;
    if (!PrepareJob(info)) return;
    QPrintPreviewDialog preview(info.m_pPrinter, m_frame ? static_cast<QWidget*>(m_frame) : this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this, &info](QPrinter* printer) {
        // Painting can be requested more than once, and PrintPages changes the page number and
        // drawing area, so each run gets its own copy.
        CPrintInfo page = info;
        page.m_pPrinter = printer;
        PrintPages(page);
    });
    preview.exec();
}

void CScrollView::SetScrollSizes(int mapMode, QSize total, QSize page, QSize line) {
    m_nMapMode = mapMode;
    m_totalSize = total;
    // An empty size falls back to a tenth: a total of 1000 by 2000 gives pages of 100 by 200 and
    // lines of 10 by 20.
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
    // The range is what does not fit: a width of 1000 in a viewport of 400 gives 0 to 600, and
    // content that fits gives 0 to 0.
    h->setRange(0, std::max(0, m_totalSize.width() - area.width()));
    v->setRange(0, std::max(0, m_totalSize.height() - area.height()));
    h->setPageStep(std::max(1, m_pageSize.width()));
    v->setPageStep(std::max(1, m_pageSize.height()));
    h->setSingleStep(std::max(1, m_lineSize.width()));
    v->setSingleStep(std::max(1, m_lineSize.height()));
}

void CScrollView::resizeEvent(QResizeEvent* e) {
    CView::resizeEvent(e);
    // The viewport's size is part of the ranges, so they are worked out again.
    UpdateBars();
}

void CScrollView::scrollContentsBy(int, int) {
    // Repaints the whole viewport instead of moving the pixels already drawn.
    viewport()->update();
}

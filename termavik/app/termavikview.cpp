#include "app/termavikview.h"

#include "core/drawresults.h"
#include "framework/dc.h"
#include "rules/commandids.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QRect>

#include <array>
#include <string>

namespace {
// Device contexts that only look at what DrawLines writes: one collects the
// lines, the other the rectangle they cover.
struct LineCollector {
    QStringList lines;
    bool TextOut(int, int, std::string_view text) {
        lines.append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        return true;
    }
};

struct ExtentMeter {
    QFontMetrics metrics;
    QRect covered;
    bool TextOut(int x, int y, std::string_view text) {
        const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        covered |= QRect(x, y, metrics.horizontalAdvance(s), metrics.height());
        return true;
    }
};
// The lines of the record with their labels in the language of the installed
// translators; the figures stay as the core writes them.
termavik::ResultLines TranslatedLines(const termavik::SourceData& record) {
    std::array<std::string, termavik::kResultLineCount> texts;
    std::array<std::string_view, termavik::kResultLineCount> labels;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        texts[k] =
            QCoreApplication::translate(termavik::kResultLinesContext, termavik::ResultLabels()[k])
                .toStdString();
        labels[k] = texts[k];
    }
    return termavik::FormResultLines(termavik::ComputeResults(record), labels);
}
}  // namespace

CTermavikView::CTermavikView() {
    //: What screen readers call the view of the nine result lines.
    setAccessibleName(tr("Результаты"));
    OnCommand(ids::kFilePrint, [this] { OnFilePrint(); });
    OnCommand(ids::kFilePrintDirect, [this] { OnFilePrintDirect(); });
    OnCommand(ids::kFilePrintPreview, [this] { OnFilePrintPreview(); });
}

// The input dialog runs here, once per run, while the main window is still
// being built and not yet shown. Whatever the answer, the view is created.
bool CTermavikView::PreCreateWindow(CREATESTRUCT& cs) {
    m_bAccepted = 0;
    m_sourceDlg.Record() = termavik::DefaultSourceData();
    if (m_sourceDlg.DoModal() == IDOK) {
        m_bAccepted = 1;
        m_lines = TranslatedLines(m_sourceDlg.Record());
    }
    return CScrollView::PreCreateWindow(cs);
}

// The scroll size is the extent of the drawn lines, so that every line can be
// scrolled into view in a small window (a fixed 100 x 100 would leave the
// lines below y = 100 out of reach). Screen readers get the same lines as
// the view's description, since painted text is invisible to them.
void CTermavikView::OnInitialUpdate() {
    CScrollView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, DrawnExtent());
    setAccessibleDescription(DrawnLines().join(u'\n'));
}

void CTermavikView::OnDraw(CDC* pDC) {
    if (m_bAccepted == 1) DrawLines(m_lines, *pDC);
}

bool CTermavikView::OnPreparePrinting(CPrintInfo* pInfo) {
    return DoPreparePrinting(pInfo);
}

void CTermavikView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CTermavikView::OnEndPrinting(CDC*, CPrintInfo*) {}

QStringList CTermavikView::DrawnLines() const {
    LineCollector collector;
    if (m_bAccepted == 1) DrawLines(m_lines, collector);
    return collector.lines;
}

QSize CTermavikView::DrawnExtent() const {
    ExtentMeter meter{QFontMetrics(StockFont()), {}};
    if (m_bAccepted == 1) DrawLines(m_lines, meter);
    return meter.covered.isEmpty() ? QSize()
                                   : QSize(meter.covered.right() + 1, meter.covered.bottom() + 1);
}

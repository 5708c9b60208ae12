/*
 * Carries the input record between the dialog and its controls by walking the exchange table,
 * which supplies the order, the ids and the limits.
 */
#include "app/sourcedatadlg.h"

#include "framework/dataexchange.h"
#include "tables/sourcedataexchange.h"

CSourceDataDlg::CSourceDataDlg(QWidget* parent) : CDialog(SourceDataTemplate(), parent) {}

// Each field in the order of the exchange table: its text, then its range.
void CSourceDataDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The record is the dialog object itself, so the exchange writes straight into its own fields.
    termavik::SourceData& record = Record();
    for (const ExchangeStep& step : SourceDataExchange()) {
        switch (step.kind) {
            case ExchangeKind::Number:
                DDX_Text(pDX, step.id, record.*step.number);
                // Checks the member, not the control, so it has to follow the text exchange that
                // fills it.
                DDV_MinMaxDouble(pDX, record.*step.number, step.min, step.max);
                break;
            case ExchangeKind::Integer:
                DDX_Text(pDX, step.id, record.*step.whole);
                DDV_MinMaxInt(pDX, record.*step.whole, static_cast<std::int32_t>(step.min),
                              static_cast<std::int32_t>(step.max));
                break;
            case ExchangeKind::Radio:
                DDX_Radio(pDX, step.id, record.*step.whole);
                break;
        }
    }
}

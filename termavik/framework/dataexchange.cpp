#include "framework/dataexchange.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <string>
#include <vector>

#include "framework/afx.h"
#include "framework/dialog.h"
#include "framework/textrules.h"

namespace {

QLineEdit* EditOf(CDataExchange* pDX, int id) {
    return qobject_cast<QLineEdit*>(pDX->Dialog().GetDlgItem(id));
}

// The buttons of the radio group that starts at the control with this id, in
// template order: up to the next control that starts a group or is no radio.
std::vector<QAbstractButton*> RadioGroupOf(CDataExchange* pDX, int id) {
    std::vector<QAbstractButton*> buttons;
    const auto controls = pDX->Dialog().Template().controls;
    std::size_t i = 0;
    while (i < controls.size() && controls[i].id != id)
        ++i;
    for (std::size_t k = i; k < controls.size(); ++k) {
        const DialogControl& c = controls[k];
        if (c.kind != ControlKind::AutoRadioButton || (k != i && (c.style & CS_GROUP))) break;
        if (auto* b = qobject_cast<QAbstractButton*>(pDX->Dialog().GetDlgItem(c.id))) {
            buttons.push_back(b);
        }
    }
    return buttons;
}

}  // namespace

// A dialog's exchange run lives with the exchange, so that the dialog class
// needs no more of it than its name.
bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange dx(*this, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.Failed();
}

CDataExchange::CDataExchange(CDialog& dialog, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), dialog_(dialog) {}

void CDataExchange::PrepareEditCtrl(int id) {
    lastEdit_ = id;
}

void CDataExchange::Fail(const std::string& message) {
    failed_ = true;
    QWidget* parent = dialog_.Window();
    ShowMessageBox(parent, QMessageBox::Warning, QApplication::applicationDisplayName(),
                   QString::fromStdString(message));
    if (auto* edit = qobject_cast<QLineEdit*>(dialog_.GetDlgItem(lastEdit_))) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

void DDX_Text(CDataExchange* pDX, int id, double& value) {
    if (pDX->Failed()) return;
    pDX->PrepareEditCtrl(id);
    QLineEdit* edit = EditOf(pDX, id);
    if (!edit) return;
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(QString::fromStdString(FormatGeneral(value)));
    } else if (auto parsed = ParseNumber(edit->text().toStdString())) {
        value = *parsed;
    } else {
        pDX->Fail(NumberMessage());
    }
}

void DDX_Text(CDataExchange* pDX, int id, std::int32_t& value) {
    if (pDX->Failed()) return;
    pDX->PrepareEditCtrl(id);
    QLineEdit* edit = EditOf(pDX, id);
    if (!edit) return;
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(QString::number(value));
    } else if (auto parsed = ParseInteger(edit->text().toStdString())) {
        value = *parsed;
    } else {
        pDX->Fail(IntegerMessage());
    }
}

void DDX_Radio(CDataExchange* pDX, int id, std::int32_t& value) {
    if (pDX->Failed()) return;
    const std::vector<QAbstractButton*> buttons = RadioGroupOf(pDX, id);
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (std::size_t k = 0; k < buttons.size(); ++k) {
            if (buttons[k]->isChecked()) {
                value = static_cast<std::int32_t>(k);
                break;
            }
        }
        return;
    }
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        QAbstractButton* b = buttons[k];
        // An exclusive group refuses to clear its checked button, which
        // loading -1 has to do.
        QButtonGroup* group = b->group();
        const bool exclusive = group && group->exclusive();
        if (exclusive) group->setExclusive(false);
        b->setChecked(static_cast<std::int32_t>(k) == value);
        if (exclusive) group->setExclusive(true);
    }
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double min, double max) {
    if (pDX->Failed() || !pDX->m_bSaveAndValidate) return;
    if (!(value >= min && value <= max)) {
        pDX->Fail(RangeMessage(FormatGeneral(min), FormatGeneral(max)));
    }
}

void DDV_MinMaxInt(CDataExchange* pDX, std::int32_t value, std::int32_t min, std::int32_t max) {
    if (pDX->Failed() || !pDX->m_bSaveAndValidate) return;
    if (value < min || value > max) {
        pDX->Fail(RangeMessage(std::to_string(min), std::to_string(max)));
    }
}

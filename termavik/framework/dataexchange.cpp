#include "framework/dataexchange.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <optional>
#include <string>

#include "framework/afx.h"
#include "framework/controlid.h"
#include "rules/textrules.h"

namespace {

QLineEdit* EditOf(CDataExchange* pDX, int id) {
    return qobject_cast<QLineEdit*>(pDX->Control(id));
}

// The buttons of the radio group, from the one with this id to the group's
// end, in template order. The dialog has put each group of the template in a
// button group of its own; a button outside any group stands alone.
QList<QAbstractButton*> RadioGroupOf(CDataExchange* pDX, int id) {
    auto* first = qobject_cast<QAbstractButton*>(pDX->Control(id));
    if (!first) return {};
    if (!first->group()) return {first};
    const QList<QAbstractButton*> buttons = first->group()->buttons();
    // Positions count from the given button: in a group {a, b, c}, the id of b yields {b, c}, so b
    // is position 0.
    return buttons.mid(buttons.indexOf(first));
}

// A field's text, both ways, by the text rules of its type: loading writes
// the value, saving reads it back or fails with the rule's message.
template <class T>
void ExchangeText(CDataExchange* pDX, int id, T& value) {
    if (pDX->Failed()) return;
    pDX->PrepareEditCtrl(id);
    QLineEdit* edit = EditOf(pDX, id);
    if (!edit) return;
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(QString::fromStdString(FieldText(value)));
    } else if (const std::optional<std::string> refused =
                   ReadField(edit->text().toStdString(), value)) {
        pDX->Fail(*refused);
    }
}

template <class T>
void CheckValue(CDataExchange* pDX, T value, T min, T max) {
    if (pDX->Failed() || !pDX->m_bSaveAndValidate) return;
    if (const std::optional<std::string> refused = CheckRange(value, min, max)) pDX->Fail(*refused);
}

}  // namespace

CDataExchange::CDataExchange(QWidget* window, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), window_(window) {}

QWidget* CDataExchange::Control(int id) const {
    return FindControl(window_, id);
}

void CDataExchange::PrepareEditCtrl(int id) {
    lastEdit_ = id;
}

void CDataExchange::Fail(const std::string& message) {
    failed_ = true;
    ShowMessageBox(window_, QMessageBox::Warning, QApplication::applicationDisplayName(),
                   QString::fromStdString(message));
    // Range checks receive no control id, so the box is the one the latest DDX_Text prepared.
    if (auto* edit = qobject_cast<QLineEdit*>(Control(lastEdit_))) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

void DDX_Text(CDataExchange* pDX, int id, double& value) {
    ExchangeText(pDX, id, value);
}

void DDX_Text(CDataExchange* pDX, int id, std::int32_t& value) {
    ExchangeText(pDX, id, value);
}

void DDX_Radio(CDataExchange* pDX, int id, std::int32_t& value) {
    if (pDX->Failed()) return;
    const QList<QAbstractButton*> buttons = RadioGroupOf(pDX, id);
    if (pDX->m_bSaveAndValidate) {
        // Stays -1 when no button is checked, and also when the id finds no button.
        value = -1;
        for (qsizetype k = 0; k < buttons.size(); ++k) {
            if (buttons[k]->isChecked()) {
                value = static_cast<std::int32_t>(k);
                break;
            }
        }
        return;
    }
    for (qsizetype k = 0; k < buttons.size(); ++k) {
        QAbstractButton* b = buttons[k];
        // An exclusive group refuses to clear its checked button, which
        // loading -1 has to do.
        QButtonGroup* group = b->group();
        const bool exclusive = group && group->exclusive();
        if (exclusive) group->setExclusive(false);
        // A value outside the list, not just -1, matches no position and so clears every button in
        // it.
        b->setChecked(static_cast<std::int32_t>(k) == value);
        if (exclusive) group->setExclusive(true);
    }
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double min, double max) {
    CheckValue(pDX, value, min, max);
}

void DDV_MinMaxInt(CDataExchange* pDX, std::int32_t value, std::int32_t min, std::int32_t max) {
    CheckValue(pDX, value, min, max);
}

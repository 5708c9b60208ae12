#include "framework/dataexchange.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QMessageBox>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

#include "framework/dialog.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t CountDigits(std::string_view s, std::size_t from) {
    std::size_t i = from;
    while (i < s.size() && IsDigit(s[i]))
        ++i;
    return i - from;
}

// The decimal exponent of the leading digit, plus one: positive when the
// magnitude is at least 1. Tells an overflow from an underflow when the value
// does not fit a double.
long long DecimalMagnitude(std::string_view mantissa, long long exponent) {
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] == '.' || mantissa[i] == '0') continue;
        return i < point ? exponent + static_cast<long long>(point - i)
                         : exponent - static_cast<long long>(i - point - 1);
    }
    return LLONG_MIN;  // all zeros
}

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

std::optional<double> ParseNumber(std::string_view text) {
    std::string_view s = TrimBlanks(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    const std::size_t intDigits = CountDigits(s, 0);
    std::size_t i = intDigits;
    std::size_t fracDigits = 0;
    if (i < s.size() && s[i] == '.') {
        fracDigits = CountDigits(s, i + 1);
        i += 1 + fracDigits;
    }
    if (intDigits + fracDigits == 0) return std::nullopt;
    const std::string_view mantissa = s.substr(0, i);
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        const std::size_t expDigits = CountDigits(s, j);
        if (expDigits == 0) return std::nullopt;
        for (std::size_t k = j; k < j + expDigits; ++k) {
            if (exponent < 100000) exponent = exponent * 10 + (s[k] - '0');  // saturates
        }
        if (expNegative) exponent = -exponent;
        i = j + expDigits;
    }
    if (i != s.size()) return std::nullopt;

    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) {
        value = DecimalMagnitude(mantissa, exponent) > 0 ? HUGE_VAL : 0.0;
    } else if (ec != std::errc{} || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    std::string_view s = TrimBlanks(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || CountDigits(s, 0) != s.size()) return std::nullopt;
    long long magnitude = 0;
    for (char c : s) {
        magnitude = magnitude * 10 + (c - '0');
        // A count that no 32-bit field can hold is no integer of the field.
        if (magnitude > static_cast<long long>(INT32_MAX) + 1) return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string FormatGeneral(double value) {
    char buf[64];
    const auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    return ec == std::errc{} ? std::string(buf, end) : std::string();
}

std::string NumberMessage() {
    return "Enter a number.";
}
std::string IntegerMessage() {
    return "Enter an integer.";
}
std::string RangeMessage(const std::string& low, const std::string& high) {
    return "Enter a value between " + low + " and " + high + ".";
}

CDataExchange::CDataExchange(CDialog& dialog, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), dialog_(dialog) {}

void CDataExchange::PrepareEditCtrl(int id) {
    lastEdit_ = id;
}

void CDataExchange::Fail(const std::string& message) {
    failed_ = true;
    QWidget* parent = dialog_.Window();
    QMessageBox::warning(parent, QApplication::applicationDisplayName(),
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

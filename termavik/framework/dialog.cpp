#include "framework/dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "framework/controlid.h"
#include "framework/dialogunits.h"

// The window of a running dialog: hands OK and Cancel, whatever triggered
// them (button, Enter, Escape, close box), to the dialog object.
class CDialog::DialogWindow : public QDialog {
  public:
    DialogWindow(CDialog& owner, QWidget* parent) : QDialog(parent), owner_(owner) {}

    // The base versions are not called, because they would close the window before the data is
    // checked. EndDialog closes through done(), which does not call back here, so there is no
    // recursion.
    void accept() override { owner_.OnOK(); }
    void reject() override { owner_.OnCancel(); }

  private:
    CDialog& owner_;
};

namespace {

QString Text(const char* utf8) {
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

// A text of the template in the language of the installed translators, where
// the template names a context for them; as it stands otherwise.
QString Translated(const DialogTemplate& tpl, const char* utf8) {
    if (!utf8) return QString();
    return tpl.textContext ? QCoreApplication::translate(tpl.textContext, utf8) : Text(utf8);
}

Qt::FocusPolicy FocusOf(const DialogControl& c) {
    return (c.style & CS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
}

// A radio group is one tab stop, whatever its template says, so that keyboard
// users can reach it: Tab lands on the checked button (the first while none is
// checked), in the group's place in the template order, and the arrow keys
// move the check within the group.
void KeepGroupTabStop(const QButtonGroup& group) {
    const QList<QAbstractButton*> buttons = group.buttons();
    QAbstractButton* stop = group.checkedButton() ? group.checkedButton() : buttons.value(0);
    for (QAbstractButton* b : buttons)
        b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

QWidget* MakeControl(const DialogTemplate& tpl, const DialogControl& c,
                     const DialogBaseUnits& units, QDialog& window, QButtonGroup*& radioGroup) {
    QWidget* w = nullptr;
    switch (c.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton: {
            auto* b = new QPushButton(Translated(tpl, c.text), &window);
            b->setDefault(c.kind == ControlKind::DefPushButton);
            b->setFocusPolicy(FocusOf(c));
            w = b;
            break;
        }
        case ControlKind::AutoRadioButton: {
            // Left auto-exclusive, which is what makes assistive tools see a
            // radio button; the group, not the parent, then decides which
            // buttons exclude each other.
            auto* b = new QRadioButton(Translated(tpl, c.text), &window);
            if (!radioGroup || (c.style & CS_GROUP)) {
                radioGroup = new QButtonGroup(&window);
                QObject::connect(radioGroup, &QButtonGroup::buttonToggled, radioGroup,
                                 [g = radioGroup] { KeepGroupTabStop(*g); });
            }
            radioGroup->addButton(b);
            KeepGroupTabStop(*radioGroup);
            w = b;
            break;
        }
        case ControlKind::GroupBox: {
            auto* g = new QGroupBox(Translated(tpl, c.text), &window);
            // A frame drawn around controls made before it: clicks go through
            // to them.
            g->setAttribute(Qt::WA_TransparentForMouseEvents);
            g->setFocusPolicy(Qt::NoFocus);
            w = g;
            break;
        }
        case ControlKind::Label: {
            auto* l = new QLabel(Translated(tpl, c.text), &window);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setTextFormat(Qt::PlainText);
            w = l;
            break;
        }
        case ControlKind::Icon: {
            auto* l = new QLabel(&window);
            l->setPixmap(QIcon(Text(c.text)).pixmap(MapDialogRect(units, 0, 0, c.cx, c.cy).size()));
            w = l;
            break;
        }
        case ControlKind::Edit: {
            auto* e = new QLineEdit(&window);
            e->setFocusPolicy(FocusOf(c));
            w = e;
            break;
        }
    }
    if (c.kind != ControlKind::AutoRadioButton) radioGroup = nullptr;
    if (c.id != kNoControlId) SetControlId(*w, c.id);
    if (c.accessibleName) w->setAccessibleName(Translated(tpl, c.accessibleName));
    return w;
}

}  // namespace

CDialog::CDialog(const DialogTemplate& tpl, QWidget* parent) : tpl_(tpl), parent_(parent) {}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return -1;

    DialogWindow window(*this, parent_);
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (tpl_.windowStyle & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (tpl_.windowStyle & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    window.setWindowFlags(flags);
    window.setWindowTitle(Translated(tpl_, tpl_.caption));
    window.setModal(true);
    const QFont font = DialogFont(tpl_.fontFace, tpl_.fontPointSize);
    window.setFont(font);
    const DialogBaseUnits units = BaseUnitsOf(font);

    QButtonGroup* radioGroup = nullptr;
    for (const DialogControl& c : tpl_.controls) {
        QWidget* w = MakeControl(tpl_, c, units, window, radioGroup);
        w->setGeometry(MapDialogRect(units, c.x, c.y, c.cx, c.cy));
        if (auto* b = qobject_cast<QPushButton*>(w); b && (c.id == IDOK || c.id == IDCANCEL)) {
            QObject::connect(b, &QPushButton::clicked, &window,
                             c.id == IDOK ? &QDialog::accept : &QDialog::reject);
        }
    }
    window.setFixedSize(MapDialogRect(units, 0, 0, tpl_.cx, tpl_.cy).size());

    window_ = &window;
    struct ClearWindow {
        QDialog*& w;
        ~ClearWindow() { w = nullptr; }
    } clear{window_};

    if (OnInitDialog()) {
        for (const DialogControl& c : tpl_.controls) {
            if ((c.style & CS_TABSTOP) && c.id != kNoControlId) {
                if (QWidget* first = GetDlgItem(c.id)) first->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    QScreen* screen = parent_ ? parent_->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    const int result = window.exec();
    return result == IDOK || result == IDCANCEL ? result : IDCANCEL;
}

QWidget* CDialog::GetDlgItem(int id) const {
    return FindControl(window_, id);
}

QDialog* CDialog::Window() const {
    return window_;
}

void CDialog::EndDialog(int result) {
    // Hides the window and ends the loop in exec(), but destroys nothing: the window lives until
    // DoModal returns.
    if (window_) window_->done(result);
}

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange dx(window_, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.Failed();
}

void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    // On failure the dialog stays open with the typed text, and the message has already been
    // shown.
    if (!UpdateData(true)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    // Nothing is read back from the controls here, so the variables keep the values they had.
    EndDialog(IDCANCEL);
}

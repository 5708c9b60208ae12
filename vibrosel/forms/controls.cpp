/*
 * Builds the controls that a form places at fixed coordinates in their parent; every constructor
 * applies the control's own font, if it has one, before setting its geometry. The label holds most
 * of the logic: a new caption or font leads to adjustSize(), which takes the new size from
 * sizeHint(). Copying is only permitted by AllowCopy() and is switched on by the first click,
 * focus or context menu, after which sizeHint() leaves the measuring to QLabel.
 */
#include "forms/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QStyle>
#include <limits>

#include "forms/faces.h"

namespace forms {

void ApplyFont(QWidget& widget, const FontSetting& setting) {
    QFont font(InstalledFace(setting.family));
    font.setPixelSize(setting.pixelHeight);
    font.setBold(setting.bold);
    widget.setFont(font);
    if (setting.color) {
        QPalette palette = widget.palette();
        // Both roles are set because a label draws its text in WindowText and an edit box in Text.
        palette.setColor(QPalette::WindowText, *setting.color);
        palette.setColor(QPalette::Text, *setting.color);
        widget.setPalette(palette);
    }
}

TLabel::TLabel(QWidget* parent, const QString& name, Bounds bounds, const QString& caption,
               const OwnFont& font)
    : QLabel(caption, parent) {
    setObjectName(name);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (font) ApplyFont(*this, *font);
    setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    // Replaces the designed width and height with sizeHint(), so only left and top last.
    adjustSize();
    built_ = true;
}

bool TLabel::PlainUnwrapped() const {
    // Under AutoText the text itself decides: "<b>5</b>" counts as rich and takes QLabel's path,
    // "5 H" does not.
    const bool rich = textFormat() == Qt::RichText ||
                      (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    const bool selectable =
        textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A negative indent is QLabel's default, which adds no space when the frame width is 0.
    return !rich && !selectable && !wordWrap() && margin() == 0 && indent() < 0 &&
           frameWidth() == 0 && pixmap().isNull() && !buddy();
}

QSize TLabel::sizeHint() const {
    ensurePolished();  // as QLabel does: the style may set the font
    if (!PlainUnwrapped()) return QLabel::sizeHint();
    // As QLabel measures it: the text laid out in a box 2000 pixels wide less
    // the contents margins, in the label's alignment less any centring.
    const QMargins margins = contentsMargins();
    const QSize extra(margins.left() + margins.right(), margins.top() + margins.bottom());
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) &
                      ~(Qt::AlignVCenter | Qt::AlignHCenter);
    // With no margins and no minimum size, a text measuring 60 by 13 gives 60 by 13; a minimum
    // width of 80 would raise it to 80 by 13.
    const QRect box = fontMetrics().boundingRect(0, 0, 2000 - extra.width(), 2000, flags, text());
    return (box.size() + extra).expandedTo(minimumSize());
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    adjustSize();
}

void TLabel::AllowCopy() {
    copyable_ = true;
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::IBeamCursor);
}

void TLabel::MakeSelectable() {
    if (copyable_ && !(textInteractionFlags() & Qt::TextSelectableByMouse))
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    // Comes before QLabel's handler so that this same press can already start a selection.
    MakeSelectable();
    QLabel::mousePressEvent(event);
}

void TLabel::focusInEvent(QFocusEvent* event) {
    MakeSelectable();
    QLabel::focusInEvent(event);
}

void TLabel::contextMenuEvent(QContextMenuEvent* event) {
    MakeSelectable();
    if (!(textInteractionFlags() & Qt::TextSelectableByMouse)) {
        QLabel::contextMenuEvent(event);
        return;
    }
    // The words of Qt's own text menus, so that Qt's translations give them in
    // the desktop's language, with the keys that do the same.
    auto item = [](QMenu& menu, const char* text, QKeySequence::StandardKey key, const char* name) {
        // What follows the tab is shown in the menu's shortcut column; the action itself gets no
        // shortcut.
        QAction* action =
            menu.addAction(QCoreApplication::translate("QWidgetTextControl", text) + '\t' +
                           QKeySequence(key).toString(QKeySequence::NativeText));
        action->setObjectName(name);
        return action;
    };
    // popup() returns at once, so the menu must outlive this call: it deletes itself on closing,
    // or goes with the label.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = item(*menu, "&Copy", QKeySequence::Copy, "edit-copy");
    copy->setEnabled(hasSelectedText());
    connect(copy, &QAction::triggered, this,
            [this] { QApplication::clipboard()->setText(selectedText()); });
    QAction* all = item(*menu, "Select All", QKeySequence::SelectAll, "select-all");
    connect(all, &QAction::triggered, this, [this] { setSelection(0, int(text().size())); });
    event->accept();
    menu->popup(event->globalPos());
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && built_) adjustSize();
}

TEdit::TEdit(QWidget* parent, const QString& name, Bounds bounds, const QString& text,
             const OwnFont& font)
    : QLineEdit(parent) {
    setObjectName(name);
    // The text is set once the font is, so that it is laid out in that font
    // alone.
    if (font) ApplyFont(*this, *font);
    // Must precede setText(), which cuts the text to the current limit, 32767 characters by
    // default.
    setMaxLength(std::numeric_limits<int>::max());
    setText(text);
    setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

TPanel::TPanel(QWidget* parent, const QString& name, Bounds bounds, const QString& caption,
               const OwnFont& font)
    : QLabel(caption, parent) {
    setObjectName(name);
    if (font) ApplyFont(*this, *font);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

}  // namespace forms

#include "controls.h"

#include <QEvent>
#include <limits>

namespace forms {

void ApplyFont(QWidget& widget, const FontSpec& spec) {
    QFont font(spec.family);
    font.setPixelSize(spec.pixelHeight);
    font.setBold(spec.bold);
    widget.setFont(font);
    if (spec.color) {
        QPalette palette = widget.palette();
        palette.setColor(QPalette::WindowText, *spec.color);
        palette.setColor(QPalette::Text, *spec.color);
        widget.setPalette(palette);
    }
}

TLabel::TLabel(QWidget* parent, const QString& name, Bounds bounds, const QString& caption)
    : QLabel(caption, parent) {
    setObjectName(name);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    adjustSize();
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    adjustSize();
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) adjustSize();
}

TEdit::TEdit(QWidget* parent, const QString& name, Bounds bounds, const QString& text)
    : QLineEdit(text, parent) {
    setObjectName(name);
    setMaxLength(std::numeric_limits<int>::max());
    setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

TPanel::TPanel(QWidget* parent, const QString& name, Bounds bounds, const QString& caption)
    : QLabel(caption, parent) {
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

}  // namespace forms

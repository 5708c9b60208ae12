#include "forms/controls.h"

#include <QEvent>
#include <limits>

namespace forms {

void ApplyFont(QWidget& widget, const FontSetting& setting) {
    QFont font(setting.family);
    font.setPixelSize(setting.pixelHeight);
    font.setBold(setting.bold);
    widget.setFont(font);
    if (setting.color) {
        QPalette palette = widget.palette();
        palette.setColor(QPalette::WindowText, *setting.color);
        palette.setColor(QPalette::Text, *setting.color);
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

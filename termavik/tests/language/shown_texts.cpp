/*
 * Judges whether the texts of a window fit their controls, and gathers the text the window
 * carries. ShownTexts pairs each text's size by font metrics with the room the control's style
 * leaves it, and TooWide turns the pairs that fail Fits into report lines. InkCuts reaches its
 * verdict from drawn pixels instead, so the two can be checked against each other. These look at
 * the window's direct children, while EveryText goes through the whole tree and the actions in it.
 * Sizes are read from the live controls, so the window must have its final layout first.
 */
#include "tests/language/shown_texts.h"

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace {

QString Where(const QWidget& w, const char* kind) {
    return w.objectName().isEmpty()
               ? QLatin1String(kind)
               : QStringLiteral("%1 %2").arg(QLatin1String(kind), w.objectName());
}

// The rightmost column of `widget` drawn into a transparent image, -1 where
// it draws nothing.
int RightmostInk(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and leftover alpha would count as ink.
    image.fill(Qt::transparent);
    // DrawWindowBackground is left out of the flags, since a painted background would make the
    // last column count as ink.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) != 0) return x;
    return -1;
}

// Columns count from 0, so a control 100 wide owns 0 to 99 and ink at 100 is the first outside it.
template <class Control>
bool CopyInkPassesWidth(const Control& control) {
    Control copy(control.text());
    copy.setFont(control.font());
    copy.setStyle(control.style());
    copy.resize(control.width() * 4, control.height());
    // A widget that was never shown is not polished yet, and the style may still change its font
    // or look.
    copy.ensurePolished();
    return RightmostInk(copy) >= control.width();
}

// Measures the text as a single line, with no wrapping.
QSize Needed(const QWidget& w, const QString& text) {
    const QFontMetrics metrics(w.font());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

// What the style leaves a button's text: its contents inside the frame (or
// beside the round box).
QSize ButtonRoom(const QAbstractButton& b, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(&b);
    option.text = b.text();
    // A style may reserve a frame round the default button, which narrows the contents, so it has
    // to know.
    if (auto* push = qobject_cast<const QPushButton*>(&b); push && push->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    return b.style()->subElementRect(contents, &option, &b).size();
}

// A group box's title stands indented from its left edge; the same indent
// on the right keeps it off the frame's corner.
QSize TitleRoom(const QGroupBox& g) {
    QStyleOptionGroupBox option;
    option.initFrom(&g);
    option.text = g.title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = g.alignment();
    const QRect label =
        g.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &g);
    // With a title starting at 9 in a box 200 wide, the room is 200 - 2 * 9 = 182.
    return {g.width() - 2 * label.left(), label.height()};
}

}  // namespace

// The caption's QSize() is -1 by -1, which isEmpty() accepts, so it passes unmeasured. A text
// exactly as large as its room fits.
bool ShownText::Fits() const {
    return room.isEmpty() || (needed.width() <= room.width() && needed.height() <= room.height());
}

std::vector<ShownText> ShownTexts(const QWidget& window) {
    std::vector<ShownText> shown;
    shown.push_back({QStringLiteral("caption"), window.windowTitle(),
                     Needed(window, window.windowTitle()), QSize()});
    for (QObject* child : window.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // A child dialog or popup is a window of its own, not part of this layout.
        if (!w || w->isWindow()) continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
            shown.push_back(
                {Where(*l, "label"), l->text(), Needed(*l, l->text()), l->contentsRect().size()});
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            shown.push_back({Where(*r, "radio button"), r->text(), Needed(*r, r->text()),
                             ButtonRoom(*r, QStyle::SE_RadioButtonContents)});
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            shown.push_back({Where(*b, "button"), b->text(), Needed(*b, b->text()),
                             ButtonRoom(*b, QStyle::SE_PushButtonContents)});
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            shown.push_back(
                {Where(*g, "group box"), g->title(), Needed(*g, g->title()), TitleRoom(*g)});
        }
    }
    return shown;
}

std::vector<QString> TooWide(const std::vector<ShownText>& shown) {
    std::vector<QString> out;
    for (const ShownText& t : shown) {
        if (t.Fits()) continue;
        out.push_back(QStringLiteral("%1: %2 (%3x%4 > %5x%6)")
                          .arg(t.where, t.text)
                          .arg(t.needed.width())
                          .arg(t.needed.height())
                          .arg(t.room.width())
                          .arg(t.room.height()));
    }
    return out;
}

// Push buttons and group boxes are left out because their frames stretch with the widened copy, so
// ink would pass the width whatever the text.
std::vector<std::pair<QString, bool>> InkCuts(const QWidget& window) {
    std::vector<std::pair<QString, bool>> cuts;
    for (QObject* child : window.children()) {
        if (auto* l = qobject_cast<const QLabel*>(child); l && !l->text().isEmpty())
            cuts.emplace_back(l->text(), CopyInkPassesWidth(*l));
        else if (auto* r = qobject_cast<const QRadioButton*>(child))
            cuts.emplace_back(r->text(), CopyInkPassesWidth(*r));
    }
    return cuts;
}

QStringList EveryText(const QWidget& window) {
    QStringList texts;
    auto add = [&texts](const QString& text) {
        if (!text.isEmpty()) texts.append(text);
    };
    // findChildren does not return the window itself, so it is put in first.
    QList<const QWidget*> widgets{&window};
    for (const QWidget* w : window.findChildren<QWidget*>())
        widgets.append(w);
    for (const QWidget* w : widgets) {
        add(w->windowTitle());
        add(w->accessibleName());
        add(w->accessibleDescription());
        add(w->toolTip());
        add(w->statusTip());
        if (auto* l = qobject_cast<const QLabel*>(w)) add(l->text());
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) add(b->text());
        if (auto* g = qobject_cast<const QGroupBox*>(w)) add(g->title());
        if (auto* e = qobject_cast<const QLineEdit*>(w)) add(e->text());
    }
    // Actions are not widgets and need their own search. An action without a tool tip returns one
    // made from its text, so a word can appear twice.
    for (const QAction* a : window.findChildren<QAction*>()) {
        add(a->text());
        add(a->toolTip());
        add(a->statusTip());
    }
    return texts;
}

// Compares UTF-16 units with the block U+0400 to U+04FF; surrogates lie far above it and cannot
// match.
bool HasCyrillic(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

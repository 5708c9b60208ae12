#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QWidget;

// A text a window shows, measured in the real font of the control that shows
// it against the room that control leaves it, in pixels: a label's contents,
// a button's or a radio button's contents beside its frame or round box (as
// the style lays them out), a group box's width less its title's indent on
// either side. A text that fits its room is neither cut nor drawn over a
// neighbour, since the controls themselves stand where the template puts
// them.
struct ShownText {
    QString where;  // the control: its kind and id, or "caption"
    QString text;
    QSize needed;
    QSize room;  // empty for the caption, which the window manager draws
    bool Fits() const;
};

// The caption and every text of the window's direct children, in their order
// (the template's).
std::vector<ShownText> ShownTexts(const QWidget& window);

// The texts of `shown` that do not fit, as "where: text (needed > room)".
std::vector<QString> TooWide(const std::vector<ShownText>& shown);

// The text of every label and radio button of the window, with whether it
// is cut, told by its pixels rather than by the font's metrics: a copy of the
// control, four times as wide, is drawn without a background, and the text
// is cut where its ink reaches the control's own width.
std::vector<std::pair<QString, bool>> InkCuts(const QWidget& window);

// Every text a window and the widgets, actions and bars in it carry, for
// people and for assistive tools: titles, texts, names, descriptions, tool
// tips and status tips.
QStringList EveryText(const QWidget& window);

// Whether a text has a Cyrillic letter.
bool HasCyrillic(const QString& text);

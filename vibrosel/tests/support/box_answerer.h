#pragma once

#include <QAction>
#include <QFont>
#include <QMessageBox>
#include <QRect>
#include <QString>
#include <functional>

namespace vibrosel_test {

// What a message box showed, as a user and an assistive tool meet it.
struct BoxSeen {
    bool shown = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;  // of the label that shows the text
    QString spoken;                        // the label's name for assistive tools
    QFont font;                            // the label's font
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QRect frame;      // the box's outer rectangle on the screen
    QRect available;  // the available area of the box's screen
};

// Triggers `action` and answers the first message box that comes up with OK,
// after calling `whileShown` (if given) while it is still up. Returns what the
// box showed; `shown` stays false when no box came up.
BoxSeen TriggerAndAnswer(QAction* action, const std::function<void()>& whileShown = {});

}  // namespace vibrosel_test

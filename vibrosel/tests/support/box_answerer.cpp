/*
 * Answers a modal message box from inside the blocking call that opens it. A polling timer copies
 * what the box shows, runs the caller's callback and presses OK, which lets the blocked call
 * return.
 */
#include "tests/support/box_answerer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace vibrosel_test {

BoxSeen TriggerAndAnswer(QAction* action, const std::function<void()>& whileShown) {
    BoxSeen seen;
    // The box runs its own modal loop inside trigger(); a timer of that loop
    // finds it.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || seen.shown) return;
        // Set before the callback runs, so that a tick arriving from an event loop inside it does
        // not handle the box twice.
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
            seen.format = label->textFormat();
            seen.spoken = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            seen.font = label->font();
            seen.direction = label->layoutDirection();
        }
        seen.frame = box->frameGeometry();
        if (QScreen* screen = box->screen()) seen.available = screen->availableGeometry();
        if (whileShown) whileShown();
        box->button(QMessageBox::Ok)->click();
    });
    // Must come before trigger(), which does not return while the box is up.
    poll.start();
    action->trigger();
    return seen;
}

}  // namespace vibrosel_test

/*
 * Drives modal windows from tests. A modal call blocks its caller, so the action is queued on a
 * timer first and runs inside the loop that the call starts. RunModal and PressAndAnswer use a
 * single zero timer for a window they open themselves; WhenModal polls for one that comes up
 * later, and the message helpers are built on it. Its pending timers hang on the application
 * object, where AbandonModalWaits finds them by name.
 */
#include "tests/support/modal.h"

#include "framework/controlid.h"
#include "framework/dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

int RunModal(CDialog& dialog, const std::function<void(QDialog&)>& script) {
    // Queued before DoModal, since nothing after that call runs until the dialog has ended.
    // Capturing by reference works because DoModal keeps this frame alive meanwhile.
    QTimer::singleShot(0, [&] {
        QDialog* w = dialog.Window();
        if (!w) return;
        script(*w);
        if (dialog.Window() && dialog.Window()->isVisible()) {
            ADD_FAILURE() << "the script left the dialog open";
            dialog.EndDialog(IDCANCEL);
        }
    });
    return dialog.DoModal();
}

std::string PressAndAnswer(QDialog& w, Qt::Key key) {
    std::string text;
    // The key may open a message box inside keyClick, which then returns only after this callback
    // has accepted the box.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text().toStdString();
            box->accept();
        }
    });
    // With no focused widget the key goes to the dialog itself.
    QWidget* target = w.focusWidget() ? w.focusWidget() : &w;
    QTest::keyClick(target, key);
    return text;
}

QLineEdit* Edit(QDialog& w, int id) {
    return qobject_cast<QLineEdit*>(FindControl(&w, id));
}

QAbstractButton* Button(QDialog& w, int id) {
    return qobject_cast<QAbstractButton*>(FindControl(&w, id));
}

void SetText(QDialog& w, int id, const char* utf8) {
    Edit(w, id)->setText(QString::fromUtf8(utf8));
}

// The wait is counted in polls, not in time: a modal window comes up inside
// the call that opens it, and the first poll inside its loop finds it however
// long a busy machine took to build it. Only polls that find none count, so
// the bound is reached only where nothing is coming.
void WhenModal(std::function<void(QWidget*)> act, int timeoutMs, bool required) {
    constexpr int kPollMs = 10;
    auto* timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("WhenModal"));
    timer->setProperty("required", required);
    // 5000 ms gives 500 polls; a timeout under 10 ms still gets one.
    auto polls = std::make_shared<int>(std::max(1, timeoutMs / kPollMs));
    QObject::connect(timer, &QTimer::timeout, [timer, polls, act, required] {
        QWidget* modal = QApplication::activeModalWidget();
        // The count drops only when no modal window is found: with 500 polls, 499 empty ones
        // return here and the 500th gives up.
        if (!modal && --*polls > 0) return;
        // Stopped before acting, because the action may run an event loop of its own in which this
        // timer would fire again.
        timer->stop();
        timer->deleteLater();
        if (modal)
            act(modal);
        else if (required)
            ADD_FAILURE() << "no modal window appeared";
    });
    timer->start(kPollMs);
}

int AbandonModalWaits() {
    int required = 0;
    for (auto* timer :
         qApp->findChildren<QTimer*>(QStringLiteral("WhenModal"), Qt::FindDirectChildrenOnly)) {
        // A wait that has finished but is not yet deleted still appears among the children; it
        // must not be counted as pending.
        if (!timer->isActive()) continue;
        timer->stop();
        timer->deleteLater();
        required += timer->property("required").toBool();
    }
    return required;
}

void CloseNextMessage(MessageSeen* seen, int timeoutMs, bool required) {
    // The call returns at once, so what `seen` points to must live until the window has closed.
    // Another kind of modal window is closed too but leaves `shown` false.
    WhenModal(
        [seen](QWidget* box) {
            if (auto* mb = qobject_cast<QMessageBox*>(box)) {
                seen->shown = true;
                seen->text = mb->text();
                seen->format = mb->textFormat();
            }
            box->close();
        },
        timeoutMs, required);
}

void AcceptThenCloseMessage(QString* message) {
    WhenModal([message](QWidget* dialog) {
        PressButton(dialog, QStringLiteral("Расчет"));
        // Started once the click has returned, so the message box has to come up after the click,
        // not inside it.
        WhenModal([message](QWidget* box) {
            if (auto* mb = qobject_cast<QMessageBox*>(box)) *message = mb->text();
            box->close();
        });
    });
}

// The text must match exactly, and the first such button is clicked.
void PressButton(QWidget* window, const QString& text) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
}

#pragma once

#include "framework/dialog.h"
#include "tests/support/qstring_print.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <functional>
#include <string>

// Runs a dialog modally and plays the script inside its loop, once the window
// is up. The script must end the dialog; if it does not, the dialog is
// cancelled so that no test can hang.
int RunModal(CDialog& dialog, const std::function<void(QDialog&)>& script);

// Presses a key on the widget that has the focus in the dialog, answering the
// message box the key may bring up; returns its text ("" when none appeared).
std::string PressAndAnswer(QDialog& w, Qt::Key key);

// The dialog's edit box and button with this control id, found as the dialog
// finds them, and setting an edit box's text.
QLineEdit* Edit(QDialog& w, int id);
QAbstractButton* Button(QDialog& w, int id);
void SetText(QDialog& w, int id, const char* utf8);

// Runs `act` on the next modal window that appears within `timeoutMs` of
// waiting for one (counted in polls of the event loop, so a busy machine that
// runs fewer of them waits longer); when none appears, the test fails if one
// was `required` (it never hangs).
void WhenModal(std::function<void(QWidget*)> act, int timeoutMs = 5000, bool required = true);

// Ends every wait for a modal window still pending, so that it cannot act on
// a window of the next test; returns how many of them were required.
int AbandonModalWaits();

// What a message box showed.
struct MessageSeen {
    bool shown = false;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};
// Closes the next modal window, keeping what it showed in `seen` when it is
// a message box; waits as WhenModal does.
void CloseNextMessage(MessageSeen* seen, int timeoutMs = 5000, bool required = true);
// Accepts the input dialog, then closes the message box that follows,
// keeping its text in `message`.
void AcceptThenCloseMessage(QString* message);
// Presses the push button with this text inside `window`.
void PressButton(QWidget* window, const QString& text);

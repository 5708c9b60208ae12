#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "framework/dialog.h"

// Runs a dialog modally and plays the script inside its loop, once the window
// is up. The script must end the dialog; if it does not, the dialog is
// cancelled so that no test can hang.
inline int RunModal(CDialog& dialog, const std::function<void(QDialog&)>& script) {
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

// Presses a key on the widget that has the focus in the dialog, answering the
// message box the key may bring up; returns its text ("" when none appeared).
// Every box of the layer shows its text as plain text.
inline std::string PressAndAnswer(QDialog& w, Qt::Key key) {
    std::string text;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text().toStdString();
            EXPECT_EQ(box->textFormat(), Qt::PlainText) << text;
            box->accept();
        }
    });
    QWidget* target = w.focusWidget() ? w.focusWidget() : &w;
    QTest::keyClick(target, key);
    return text;
}

inline QLineEdit* Edit(QDialog& w, int id) {
    return w.findChild<QLineEdit*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

inline void SetText(QDialog& w, int id, const char* utf8) {
    Edit(w, id)->setText(QString::fromUtf8(utf8));
}

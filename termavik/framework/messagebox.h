#pragma once

#include <QMessageBox>
#include <QString>

// Shows a modal message box and returns the button pressed. Caption and text
// are shown as plain text: they carry file and printer names from outside,
// which must never be taken as markup (a name such as "<b>x</b>" or one with
// a link in it is shown as typed).
QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                           const QString& caption, const QString& text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok);

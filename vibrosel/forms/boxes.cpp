#include "forms/boxes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace forms {
namespace {

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    // No parent: the box is application-modal and centred on the screen.
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok);
    box.setObjectName(icon == QMessageBox::NoIcon ? "NoticeBox" : "ErrorBox");
    // A message may echo what the user typed: it is shown as written, never
    // taken as markup or as a link.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

QString ProgramTitle(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    name.truncate(name.indexOf('.') < 0 ? name.size() : name.indexOf('.'));
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() {
    return ProgramTitle(QCoreApplication::applicationFilePath());
}

void ShowMessage(const QString& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

void ShowException(const QString& message) {
    ShowBox(QMessageBox::Critical, message + ".");
}

}  // namespace forms

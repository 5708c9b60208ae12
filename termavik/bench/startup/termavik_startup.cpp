// termavik's own start-up, as the program runs it, with the input dialog's
// default button pressed the moment the dialog is shown (so the figures are
// those of the program, not of a user) and an end after the first paint of
// the main window.
#include "app/termavikapp.h"
#include "first_paint.h"

#include <QDialog>
#include <QPushButton>

namespace {
class AcceptDialogAtOnce : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QDialog*>(watched)) {
                QTimer::singleShot(0, dialog, [dialog] {
                    for (QPushButton* button : dialog->findChildren<QPushButton*>())
                        if (button->isDefault()) button->click();
                });
            }
        }
        return false;
    }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QuitAfterFirstPaint quit;
    AcceptDialogAtOnce accept;
    qapp.installEventFilter(&quit);
    qapp.installEventFilter(&accept);
    CTermavikApp app;
    if (!app.Start({})) return app.ExitCode();
    return QApplication::exec();
}

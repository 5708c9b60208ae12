// termavik's yardsticks for start-up, which scripts/bench-startup.py runs side
// by side with the program itself:
//   window             a Qt main window with an empty central widget;
//   label              a Qt main window showing one label, in the face termavik
//                      draws its texts in (a window that shows no text loads
//                      no font, and fonts are most of a start-up);
//   dialog-then-window a dialog with one label and an OK button, then, once
//                      it is accepted, the main window with a label, as
//                      termavik's start-up goes.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>

#include <cstring>

namespace {

QMainWindow* MainWindow(bool withLabel) {
    auto* window = new QMainWindow;
    window->setCentralWidget(withLabel ? new QLabel(QStringLiteral("Sкс = 0.140000"))
                                       : new QWidget);
    window->resize(640, 480);
    return window;
}

void RunDialog() {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Исходные данные")));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.resize(500, 380);
    dialog.exec();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "window";
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Liberation Sans"));
    QApplication::setFont(font);
    if (std::strcmp(mode, "dialog-then-window") == 0) RunDialog();
    QMainWindow* window = MainWindow(std::strcmp(mode, "window") != 0);
    window->show();
    return QApplication::exec();
}

// The yardsticks, each ending at the first paint of the window it is about:
//   window             a Qt main window with an empty central widget;
//   label              a Qt main window showing one label, in the face termavik
//                      draws its texts in (a window that shows no text loads
//                      no font, and fonts are most of a start-up);
//   dialog-then-window a dialog with one label, accepted once it has been
//                      painted, then the main window with a label, as
//                      termavik's start-up goes.
#include "bench/startup/first_paint.h"

#include <QLabel>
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

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "window";
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Liberation Sans"));
    QApplication::setFont(font);
    AfterFirstPaint<QDialog> dialogPainted([](QDialog* d) { d->accept(); });
    AfterFirstPaint<QMainWindow> windowPainted(EndRun);

    if (std::strcmp(mode, "dialog-then-window") == 0) {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("Исходные данные")));
        dialog.resize(500, 380);
        dialog.exec();
    }
    QMainWindow* window = MainWindow(std::strcmp(mode, "window") != 0);
    window->show();
    return QApplication::exec();
}

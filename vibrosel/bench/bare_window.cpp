// A bare Qt window of the same size, for comparison, ending after its first paint.
#include <QApplication>
#include <QWidget>

#include "bench/quit_after_first_paint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare");
    window.resize(606, 427);
    QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}

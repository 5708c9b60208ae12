// The yardstick: a Qt main window with a central widget, shown and painted.
#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QuitAfterFirstPaint quit;
    app.installEventFilter(&quit);
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.resize(640, 480);
    window.show();
    return app.exec();
}

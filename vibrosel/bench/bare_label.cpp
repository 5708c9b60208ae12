// A bare Qt window of the same size showing one label in the program's
// window font, ending after its first paint: the fair reference for start-up,
// since drawing any text loads a font, and fonts are most of the cost.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include "bench/quit_after_first_paint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QWidget window;
    window.setWindowTitle("Bare");
    window.resize(606, 427);
    QLabel label("Нагрузка на амортизатор", &window);
    QFont font("Times New Roman");
    font.setPixelSize(13);
    label.setFont(font);
    label.move(368, 52);
    QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}

// A bare Qt window of vibrosel's size that draws no text, for comparison:
// what Qt alone costs before any font is loaded.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare");
    window.resize(606, 427);
    window.show();
    return QApplication::exec();
}

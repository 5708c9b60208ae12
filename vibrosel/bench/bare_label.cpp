// vibrosel's yardstick for start-up: a bare Qt window of the program's size
// showing one label in the program's window font (drawing any text loads a
// font, and fonts are most of a start-up). scripts/bench-startup.py runs it
// side by side with the program, ending each at its first paint.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The face asked for as the program asks: the named one where it is
    // installed, else its metric twin by its own name, so that neither pays
    // for fontconfig's fallback list of a missing name.
    const bool named = QFontDatabase::families().contains("Times New Roman", Qt::CaseInsensitive);
    QWidget window;
    window.setWindowTitle("Bare");
    window.resize(606, 427);
    QLabel label("Нагрузка на амортизатор", &window);
    QFont font(named ? "Times New Roman" : "Liberation Serif");
    font.setPixelSize(13);
    label.setFont(font);
    label.move(368, 52);
    window.show();
    return QApplication::exec();
}

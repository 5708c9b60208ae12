// termavik's own start-up, as the program runs it. With "dialog" the run ends
// at the first paint of the input dialog, the first window the user sees;
// otherwise the dialog's default button is pressed once the dialog has been
// painted (so the figures are those of the program, not of a user) and the
// run ends at the first paint of the main window.
#include "app/termavikapp.h"
#include "bench/startup/first_paint.h"

#include <cstring>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    const bool dialogOnly = argc > 1 && std::strcmp(argv[1], "dialog") == 0;
    AfterFirstPaint<QDialog> dialog(dialogOnly ? std::function<void(QDialog*)>(EndRun)
                                               : PressDefaultButton);
    AfterFirstPaint<QMainWindow> mainWindow(EndRun);
    CTermavikApp app;
    if (!app.Start({})) return app.ExitCode();
    return QApplication::exec();
}

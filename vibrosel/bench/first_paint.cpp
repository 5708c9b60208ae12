// The program's start-up as main.cpp does it, ending after the first paint.
#include <QApplication>

#include "app/unit1.h"
#include "forms/form.h"
#include "bench/quit_after_first_paint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    forms::InitializeToolkit();
    TForm1 Form1;
    QuitAfterFirstPaint quit;
    Form1.installEventFilter(&quit);
    return Form1.Run();
}

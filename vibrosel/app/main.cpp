#include <QApplication>

#include "form.h"
#include "unit1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    forms::InitializeToolkit();
    TForm1 Form1;
    return Form1.Run();
}

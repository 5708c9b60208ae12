#include <QApplication>

#include "app/unit1.h"
#include "forms/form.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    forms::InitializeToolkit();
    TForm1 Form1;
    return Form1.Run();
}

#include <QApplication>

#include "app/unit1.h"
#include "app/usage.h"
#include "forms/form.h"
#include "suite/qt_options.h"

int main(int argc, char* argv[]) {
    if (const auto status =
            suite::AnswerInfoOptions(vibrosel::kUsage, argc, argv, suite::QtOptionValues))
        return *status;
    QApplication application(argc, argv);
    // Qt has taken its own options out of argv; the program has none of its own.
    if (argc > 1) return suite::UsageError(vibrosel::kUsage, "unexpected argument", argv[1]);
    forms::InitializeToolkit();
    TForm1 Form1;
    return Form1.Run();
}

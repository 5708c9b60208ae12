#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/unit1.h"
#include "app/usage.h"
#include "forms/form.h"
#include "suite/qt_options.h"
#include "suite/qt_translations.h"

int main(int argc, char* argv[]) {
    if (const auto status =
            suite::AnswerInfoOptions(vibrosel::kUsage, argc, argv, suite::QtOptionValues))
        return *status;
    // The desktop entry the window belongs to (its StartupWMClass is the
    // window class, which Qt takes from the program's name).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.vibrosel"));
    QApplication application(argc, argv);
    // Qt has taken its own options out of argv; the program has none of its own.
    if (argc > 1) return suite::UsageError(vibrosel::kUsage, "unexpected argument", argv[1]);
    suite::LoadQtTranslations();
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap(QStringLiteral(":/vibrosel/vibrosel-%1.png").arg(size), "PNG"));
    QApplication::setWindowIcon(icon);
    forms::InitializeToolkit();
    TForm1 Form1;
    return Form1.Run();
}

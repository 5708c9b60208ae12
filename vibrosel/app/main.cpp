#include <QApplication>
#include <string_view>

#include "app/batch_mode.h"
#include "app/unit1.h"
#include "app/usage.h"
#include "app/window_icon.h"
#include "forms/form.h"
#include "suite/qt_display.h"
#include "suite/qt_language.h"
#include "suite/qt_options.h"

namespace {

// The batch's options, then Qt's.
int OptionValues(std::string_view option) {
    const int values = vibrosel::BatchOptionValues(option);
    return values >= 0 ? values : suite::QtOptionValues(option);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const auto status = suite::AnswerInfoOptions(vibrosel::kUsage, argc, argv, OptionValues))
        return *status;
    // A batch run needs no window: it is done before Qt's GUI is even set up,
    // so it runs without a display.
    if (const auto status = vibrosel::RunBatchMode(argc, argv)) return *status;
    // The window has no arguments of its own, only Qt's; anything else is
    // refused before Qt starts, so the user learns why even without a display.
    if (const int other = suite::FirstNonQtArgument(argc, argv); other < argc)
        return suite::UsageError(vibrosel::kUsage, "unexpected argument", argv[other]);
    // The desktop entry the window belongs to (its StartupWMClass is the
    // window class, which Qt takes from the program's name).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.vibrosel"));
    suite::ReportPlatformFailure(vibrosel::kUsage, argc, argv);
    QApplication application(argc, argv);
    // The window's texts in the language of the locale's messages (English,
    // or the described Russian ones), Qt's own to match; the decimal
    // separator follows the numeric locale whatever the language.
    suite::InstallTranslations(QStringLiteral("vibrosel"), suite::ChosenLanguage());
    QApplication::setWindowIcon(vibrosel::WindowIcon());
    forms::InitializeToolkit();
    TForm1 Form1;
    return Form1.Run();
}

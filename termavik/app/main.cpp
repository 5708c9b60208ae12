#include "app/termavikapp.h"
#include "app/usage.h"
#include "suite/qt_display.h"
#include "suite/qt_options.h"

// The one application object.
CTermavikApp theApp;

int main(int argc, char** argv) {
    if (const auto status =
            suite::AnswerInfoOptions(termavik::kUsage, argc, argv, suite::QtOptionValues))
        return *status;
    suite::ReportPlatformFailure(termavik::kUsage, argc, argv);
    return theApp.Run(argc, argv);
}

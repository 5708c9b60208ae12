#include <QString>
#include <QTranslator>
#include <memory>

#include "app/termavikapp.h"
#include "app/usage.h"
#include "batch/command.h"
#include "plot/temperatureplot.h"
#include "suite/qt_display.h"
#include "suite/qt_language.h"
#include "suite/qt_options.h"

namespace {

// The options the command line knows: the batch's and Qt's.
int KnownOptionValues(std::string_view option) {
    const int values = termavik::BatchOptionValues(option);
    return values >= 0 ? values : suite::QtOptionValues(option);
}

// The picture's words in the language the windows would speak, from the
// program's own catalogue, without an application object: a translator
// asked directly.
termavik::PlotTranslation PlotWordsTranslation() {
    const std::string language = suite::ChosenLanguage();
    if (language.empty()) return {};
    auto translator = std::make_shared<QTranslator>();
    if (!translator->load(
            QStringLiteral(":/i18n/termavik_%1.qm").arg(QString::fromStdString(language))))
        return {};
    return [translator](std::string_view context, std::string_view source) {
        const QString text =
            translator->translate(std::string(context).c_str(), std::string(source).c_str());
        return text.isEmpty() ? std::string(source) : text.toStdString();
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto status =
            suite::AnswerInfoOptions(termavik::kUsage, argc, argv, KnownOptionValues))
        return *status;
    // A batch run needs no window, display or application object: it is
    // answered before any of them is made.
    if (termavik::IsBatchCommand(argc, argv)) {
        return termavik::RunBatchCommand(
            argc, argv, [](const termavik::SourceData& record, const termavik::ThermalResults& r) {
                return termavik::TemperaturePlot(record, r, PlotWordsTranslation());
            });
    }
    suite::ReportPlatformFailure(termavik::kUsage, argc, argv);
    // The one application object.
    static CTermavikApp theApp;
    return theApp.Run(argc, argv);
}

/*
 * Carries out the program's printing requests with Qt's print classes, through one shared object
 * without state. The caller owns the printer from NewPrinter and passes it back to every other
 * call that needs one, so dialog choices and document name travel in the printer itself.
 */
#include "print/qtprintsupport.h"

#include <QPageSetupDialog>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

class QtPrinting final : public PrintSupport {
  public:
    std::unique_ptr<QPrinter> NewPrinter(const QString& printerName) const override {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Qt takes an empty name as a request for PDF output, so the call is skipped to keep the
        // default printer.
        if (!printerName.isEmpty()) printer->setPrinterName(printerName);
        return printer;
    }
    QStringList PrinterNames() const override { return QPrinterInfo::availablePrinterNames(); }
    bool HasDefaultPrinter() const override { return !QPrinterInfo::defaultPrinter().isNull(); }

    void SetDocName(QPrinter& printer, const QString& name) const override {
        printer.setDocName(name);
    }
    int Resolution(const QPrinter& printer) const override { return printer.resolution(); }
    QString PdfFile(const QPrinter& printer) const override {
        auto& device = const_cast<QPrinter&>(printer);
        // An empty result means the printer does not write PDF, or has no file name set.
        return device.paintEngine()->type() == QPaintEngine::Pdf ? printer.outputFileName()
                                                                 : QString();
    }
    // Call this before painting starts on the writer, so that its pages match the printer's layout
    // and resolution.
    void SetUpPdfWriter(const QPrinter& printer, QPdfWriter& writer) const override {
        writer.setPdfVersion(printer.pdfVersion());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
    }

    bool RunPrintDialog(QPrinter& printer, QWidget* parent, int minPage,
                        int maxPage) const override {
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(minPage, maxPage);
        return dialog.exec() == QDialog::Accepted;
    }
    void RunPageSetup(QPrinter& printer, QWidget* parent) const override {
        QPageSetupDialog dialog(&printer, parent);
        dialog.exec();
    }
    void RunPreview(QPrinter& printer, QWidget* parent,
                    const std::function<void(QPrinter*)>& paint) const override {
        QPrintPreviewDialog preview(&printer, parent);
        // The preview may ask for its pages repeatedly, after a change of paper for instance, so
        // paint must be repeatable.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, paint);
        preview.exec();
    }
};

}  // namespace

const PrintSupport& QtPrintSupport() {
    // Built on the first call and kept, so the reference stays valid between calls.
    static const QtPrinting kPrinting;
    return kPrinting;
}

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPdfWriter;
class QPrinter;
class QWidget;

// What the layer needs of Qt's printing: printers, their settings and the
// print, page set-up and preview dialogs. Qt's print support is a library of
// its own that nothing on the way to the first window uses, so the program
// does not link it: the implementation (qtprintsupport.cpp) lives in the
// print module, which is opened when printing is first asked for. The
// layer's own code never calls the printer class itself.
class PrintSupport {
  public:
    virtual ~PrintSupport() = default;

    // A high-resolution printer; `printerName` empty for the default printer.
    virtual std::unique_ptr<QPrinter> NewPrinter(const QString& printerName) const = 0;
    virtual QStringList PrinterNames() const = 0;
    virtual bool HasDefaultPrinter() const = 0;

    virtual void SetDocName(QPrinter& printer, const QString& name) const = 0;
    virtual int Resolution(const QPrinter& printer) const = 0;
    // The file the printer writes PDF into; empty when it prints on paper.
    virtual QString PdfFile(const QPrinter& printer) const = 0;
    // Gives `writer` the printer's PDF version, document data, resolution and
    // page layout.
    virtual void SetUpPdfWriter(const QPrinter& printer, QPdfWriter& writer) const = 0;

    // The print dialog over pages `minPage`..`maxPage`; true when accepted.
    virtual bool RunPrintDialog(QPrinter& printer, QWidget* parent, int minPage,
                                int maxPage) const = 0;
    virtual void RunPageSetup(QPrinter& printer, QWidget* parent) const = 0;
    // The preview, which calls `paint` whenever it needs the pages drawn.
    virtual void RunPreview(QPrinter& printer, QWidget* parent,
                            const std::function<void(QPrinter*)>& paint) const = 0;
};

// The module's one entry point:
//   extern "C" const PrintSupport* termavik_print_support(const char* stamp)
// which answers only to the stamp of the interface it was built with. The
// stamp is this header's hash, taken by the build (TERMAVIK_PRINT_INTERFACE,
// see termavik/CMakeLists.txt), so that a module built against another form
// of the interface is never used.
inline constexpr char kPrintSupportEntry[] = "termavik_print_support";

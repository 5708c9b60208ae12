/*
 * Runs the application inside the test process with its outside contacts replaced: printing goes
 * to PDF files in the temporary folder, and file prompts take their answers from a queue. A start
 * arms the reply to the modal input dialog, calls Start, then drains the event loop. After that
 * the frame, and through it the active view, can be looked up from the application object.
 */
#include "tests/shell/shell_harness.h"

#include <gtest/gtest.h>

#include "framework/printsupport.h"
#include "print/qtprintsupport.h"

#include <QApplication>
#include <QPrinter>

TestApp::TestApp() {
    // The print support linked in, in place of the module beside the program.
    AfxUsePrintSupport({&QtPrintSupport(), {}});
    pdfPath = dir.filePath(QStringLiteral("out.pdf"));
    m_printerFactory = [this](const QString& name) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(name.isEmpty() ? pdfPath
                                                  : dir.filePath(name + QStringLiteral(".pdf")));
        return printer;
    };
}

bool TestApp::DoPromptFileName(QString& name, bool open) {
    // Logged before the answer is chosen, so a cancelled prompt is recorded too, as "open:" or
    // "save:" plus the offered name.
    promptedNames.append(QStringLiteral("%1:%2").arg(open ? "open" : "save", name));
    if (fileAnswers.isEmpty()) return false;
    name = fileAnswers.takeFirst();
    return true;
}

std::unique_ptr<QSettings> TestApp::Settings() const {
    if (m_pszRegistryKey.isEmpty()) return nullptr;
    return std::make_unique<QSettings>(m_pszRegistryKey, m_pszAppName);
}

bool StartAnswering(TestApp& app, const QStringList& args, bool accept) {
    // Armed before Start, which does not return while the dialog is open.
    WhenModal([accept](QWidget* dialog) {
        PressButton(dialog, accept ? QStringLiteral("Расчет") : QStringLiteral("Отмена"));
    });
    const bool started = app.Start(args);
    Settle();
    return started;
}

CMainFrame* Frame(CWinApp& app) {
    return dynamic_cast<CMainFrame*>(app.m_pMainWnd);
}

CTermavikView* View(CWinApp& app) {
    CMainFrame* frame = Frame(app);
    return frame ? dynamic_cast<CTermavikView*>(frame->GetActiveView()) : nullptr;
}

void Settle() {
    // Several passes, since handling one event can queue others.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

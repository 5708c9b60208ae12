#include "framework/application.h"

#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/printsupport.h"
#include "framework/toolkit.h"
#include "framework/view.h"
#include "rules/commandids.h"
#include "suite/qt_language.h"
#include "suite/qt_options.h"

#include <QApplication>
#include <QFileDialog>
#include <QPrinter>

CWinApp::CWinApp(const QString& appName) : m_pszAppName(appName) {
    AfxRegisterApp(this);
    OnCommand(ids::kAppExit, [this] { OnAppExit(); });
}

CWinApp::~CWinApp() {
    m_docTemplate.reset();
    if (AfxGetAppContext() == this) AfxRegisterApp(nullptr);
}

bool CWinApp::InitInstance() {
    return true;
}

int CWinApp::Run(int& argc, char** argv) {
    QApplication qapp(argc, argv);
    // The Qt application has taken out of argv the options of its platform;
    // those of another platform (-display under offscreen) go too, so that
    // none of them is read as a file name.
    suite::DropQtOptions(argc, argv);
    const bool running = Start(CommandLineArguments(argc, argv));
    const int status = running ? QApplication::exec() : m_nExitCode;
    m_docTemplate.reset();  // the windows go before the Qt application does
    m_printer.reset();
    return status;
}

bool CWinApp::Start(const QStringList& args) {
    if (m_pszAppName.isEmpty())
        m_pszAppName = QString::fromStdString(m_resources.String(ids::kAppTitle));
    QApplication::setApplicationName(m_pszAppName);
    // The program's texts in the language the environment chooses (its own
    // Russian ones where it chooses none), Qt's own to match.
    suite::InstallTranslations(m_pszAppName, suite::ChosenLanguage());
    InitializeToolkit();
    m_args = args;
    m_nExitCode = 1;
    if (!InitInstance()) return false;
    m_nExitCode = 0;
    return true;
}

void CWinApp::SetRegistryKey(const QString& key) {
    m_pszRegistryKey = key;
    QApplication::setOrganizationName(key);
    QApplication::setApplicationName(m_pszAppName);
}

void CWinApp::LoadStdProfileSettings(int) {}

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate) {
    m_docTemplate = std::move(docTemplate);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const {
    ParseCommandLineArgs(m_args, info);
}

bool CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    if (!m_docTemplate) return false;
    switch (info.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
            return m_docTemplate->OpenDocumentFile(QString()) != nullptr;
        case CCommandLineInfo::FileOpen:
            return m_docTemplate->OpenDocumentFile(info.m_strFileName) != nullptr;
        case CCommandLineInfo::FilePrint:
        case CCommandLineInfo::FilePrintTo:
            // The program ends once the file is printed: the start-up reports false
            // with the print's own outcome as the exit status.
            m_nExitCode = PrintFile(info) ? 0 : 1;
            m_docTemplate.reset();
            return false;
    }
    return false;
}

// As every form of the command line, the print switches build the frame
// first (which shows the input dialog); the printer is looked up when the
// page is printed.
bool CWinApp::PrintFile(const CCommandLineInfo& info) {
    if (!m_docTemplate->OpenDocumentFile(info.m_strFileName, false)) return false;
    if (info.m_strFileName.isEmpty()) {
        AfxMessageBox(QStringLiteral("No file to print was given."), QMessageBox::Warning);
        return false;
    }
    if (!m_printerFactory && !SystemPrinterReady(info)) return false;
    m_printer = MakePrinter(info.m_strPrinterName);
    if (!m_printer) return false;
    CFrameWnd* frame = m_docTemplate->Frame();
    CView* view = frame ? frame->GetActiveView() : nullptr;
    return view && view->PrintDirect();
}

bool CWinApp::SystemPrinterReady(const CCommandLineInfo& info) const {
    const PrintSupport* printing = AfxGetPrintSupport();
    if (!printing) return false;
    if (info.m_nShellCommand == CCommandLineInfo::FilePrintTo &&
        !printing->PrinterNames().contains(info.m_strPrinterName)) {
        AfxMessageBox(
            QStringLiteral("The printer \"%1\" was not found.").arg(info.m_strPrinterName),
            QMessageBox::Warning);
        return false;
    }
    if (info.m_nShellCommand == CCommandLineInfo::FilePrint && !printing->HasDefaultPrinter()) {
        AfxMessageBox(QStringLiteral("No default printer is set up."), QMessageBox::Warning);
        return false;
    }
    return true;
}

// A box shown while the main window is not on the screen yet (at start-up,
// or during a print switch) stands in the middle of the screen, not over the
// hidden frame.
QWidget* CWinApp::BoxParent() const {
    return m_pMainWnd && m_pMainWnd->isVisible() ? m_pMainWnd : nullptr;
}

std::unique_ptr<QPrinter> CWinApp::MakePrinter(const QString& printerName) const {
    if (m_printerFactory) return m_printerFactory(printerName);
    const PrintSupport* printing = AfxGetPrintSupport();
    return printing ? printing->NewPrinter(printerName) : nullptr;
}

QPrinter* CWinApp::GetPrinter() {
    if (!m_printer) m_printer = MakePrinter(QString());
    return m_printer.get();
}

bool CWinApp::DoPromptFileName(QString& name, bool open) {
    QWidget* parent = m_pMainWnd;
    // No caption of our own: the dialog's own ("Open", "Save As") speaks the
    // user's language, and so does its filter.
    const QString filter = QCoreApplication::translate("QFileDialog", "All Files (*)");
    const QString chosen = open ? QFileDialog::getOpenFileName(parent, QString(), name, filter)
                                : QFileDialog::getSaveFileName(parent, QString(), name, filter);
    if (chosen.isEmpty()) return false;
    name = chosen;
    return true;
}

void CWinApp::OnFileNew() {
    if (m_docTemplate) m_docTemplate->OpenDocumentFile(QString());
}

void CWinApp::OnFileOpen() {
    QString name;
    if (m_docTemplate && DoPromptFileName(name, true)) m_docTemplate->OpenDocumentFile(name);
}

void CWinApp::OnFilePrintSetup() {
    QPrinter* printer = GetPrinter();
    // GetPrinter has loaded the print support, or said why it cannot.
    if (const PrintSupport* printing = printer ? AfxGetPrintSupport() : nullptr)
        printing->RunPageSetup(*printer, m_pMainWnd);
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd)
        m_pMainWnd->close();
    else
        QApplication::quit();
}

#pragma once

#include "framework/afx.h"
#include "framework/commandline.h"
#include "framework/resourcetable.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CFrameWnd;
class CSingleDocTemplate;
class QPrinter;
class QSettings;

// The application object: the program's one instance, whose start-up step
// builds the main window. It owns the document template, the resources and
// the printer that print, preview and print set-up share, and registers
// itself as the layer's application context while it lives.
class CWinApp : public CAppContext {
  public:
    // An empty name is taken from the app-title string when the program starts.
    explicit CWinApp(const QString& appName = {});
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The start-up step; false ends the program.
    virtual bool InitInstance();

    // The program's entry: makes the Qt application, runs the start-up step
    // with `argc`/`argv`, then the event loop. Returns the exit status.
    int Run(int& argc, char** argv);
    // The start-up step on an existing Qt application, with `args` as the
    // command line after the program name. False when the program should end
    // (a failed start-up, or a print switch that has done its job); ExitCode()
    // then says which.
    bool Start(const QStringList& args);
    int ExitCode() const { return m_nExitCode; }

    // Start-up helpers, in the order a start-up step calls them.
    void AfxEnableControlContainer() {}
    void Enable3dControls() {}
    // Keeps the settings under `key` (the organisation) and the application name.
    void SetRegistryKey(const QString& key);
    void LoadStdProfileSettings(int maxRecentFiles);
    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate);
    void ParseCommandLine(CCommandLineInfo& info) const;
    // Carries out the parsed command; false ends the start-up.
    bool ProcessShellCommand(CCommandLineInfo& info);

    // The settings store under the registry key; null before SetRegistryKey.
    std::unique_ptr<QSettings> Settings() const;
    ResourceTable& Resources() { return m_resources; }
    CSingleDocTemplate* DocTemplate() const { return m_docTemplate.get(); }

    // The printer used by Print, Print Preview and Print Setup. Tests and
    // benchmarks may replace how it is made (for instance to print to a PDF
    // file); the name is the printer asked for, empty for the default one.
    QPrinter& GetPrinter();
    using PrinterFactory = std::function<std::unique_ptr<QPrinter>(const QString& printerName)>;
    void SetPrinterFactory(PrinterFactory factory) { m_printerFactory = std::move(factory); }

    // The standard file dialog; `name` holds the proposed name and, on true,
    // the chosen one.
    virtual bool DoPromptFileName(QString& name, bool open);

    // The application context.
    QString AppName() const override { return m_pszAppName; }
    const ResourceTable& Resources() const override { return m_resources; }
    CFrameWnd* MainWnd() const override { return m_pMainWnd; }
    void SetMainWnd(CFrameWnd* frame) override { m_pMainWnd = frame; }
    QWidget* BoxParent() const override;
    QPrinter& Printer() override { return GetPrinter(); }
    bool PromptFileName(QString& name, bool open) override { return DoPromptFileName(name, open); }

    // The standard command handlers.
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();

    QString m_pszAppName;
    QString m_pszRegistryKey;
    CFrameWnd* m_pMainWnd = nullptr;
    int m_nMaxRecentFiles = 0;

  protected:
    ResourceTable m_resources;

  private:
    bool PrintFile(const CCommandLineInfo& info);

    QStringList m_args;
    int m_nExitCode = 0;
    std::unique_ptr<CSingleDocTemplate> m_docTemplate;
    std::unique_ptr<QPrinter> m_printer;
    PrinterFactory m_printerFactory;
};

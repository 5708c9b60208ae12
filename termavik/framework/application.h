#pragma once

#include "framework/afx.h"
#include "framework/commandline.h"
#include "rules/resourcetable.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CFrameWnd;
class CSingleDocTemplate;
class QPrinter;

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

    // Start-up helpers, in the order a start-up step calls them. The first
    // two do nothing: no control of this layer needs control containment or
    // three-dimensional styles, but a start-up step switches them on.
    void AfxEnableControlContainer() {}
    void Enable3dControls() {}
    // Keeps the settings under `key` (the organisation) and the application name.
    void SetRegistryKey(const QString& key);
    // The standard settings are the recent-file list; this layer keeps none,
    // which is the length (0) a start-up step asks for.
    void LoadStdProfileSettings(int maxRecentFiles);
    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate);
    void ParseCommandLine(CCommandLineInfo& info) const;
    // Carries out the parsed command; false ends the start-up.
    bool ProcessShellCommand(CCommandLineInfo& info);

    // The application context.
    QString AppName() const override { return m_pszAppName; }
    const ResourceTable& Resources() const override { return m_resources; }
    CFrameWnd* MainWnd() const override { return m_pMainWnd; }
    void SetMainWnd(CFrameWnd* frame) override { m_pMainWnd = frame; }
    QWidget* BoxParent() const override;
    QPrinter* GetPrinter() override;
    bool DoPromptFileName(QString& name, bool open) override;

    // The standard command handlers.
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();

    QString m_pszAppName;
    QString m_pszRegistryKey;
    CFrameWnd* m_pMainWnd = nullptr;

  protected:
    ResourceTable m_resources;
    // How the printer is made; the name is the printer asked for, empty for
    // the default one. Unset, the system's printers are used; tests set it
    // (for instance to print to a PDF file).
    using PrinterFactory = std::function<std::unique_ptr<QPrinter>(const QString& printerName)>;
    PrinterFactory m_printerFactory;

  private:
    bool PrintFile(const CCommandLineInfo& info);
    // Whether the printer a print switch names (or the default one) exists,
    // after a message box when it does not.
    bool SystemPrinterReady(const CCommandLineInfo& info) const;
    std::unique_ptr<QPrinter> MakePrinter(const QString& printerName) const;

    QStringList m_args;
    int m_nExitCode = 0;
    std::unique_ptr<CSingleDocTemplate> m_docTemplate;
    std::unique_ptr<QPrinter> m_printer;
};

#include "app/termavikapp.h"

#include "app/aboutdlg.h"
#include "app/mainframe.h"
#include "app/termavikdoc.h"
#include "app/termavikview.h"
#include "framework/doctemplate.h"
#include "rules/commandids.h"
#include "tables/resource.h"
#include "tables/shelltables.h"

#include <QCoreApplication>
#include <QGuiApplication>

// No name is given here: it comes from the app-title string, "termavik".
CTermavikApp::CTermavikApp() {
    // The images live in a static library: pull them in explicitly.
    Q_INIT_RESOURCE(termavik);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.1"));
    // The desktop entry the window belongs to; its StartupWMClass is the
    // window class, which Qt takes from the application name, "termavik".
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.termavik"));
    LoadTermavikResources(m_resources);
    OnCommand(ids::kAppAbout, [this] { OnAppAbout(); });
    OnCommand(ids::kFileNew, [this] { OnFileNew(); });
    OnCommand(ids::kFileOpen, [this] { OnFileOpen(); });
    OnCommand(ids::kFilePrintSetup, [this] { OnFilePrintSetup(); });
}

bool CTermavikApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControls();
    SetRegistryKey(QStringLiteral("Local AppWizard-Generated Applications"));
    LoadStdProfileSettings(0);
    AddDocTemplate(
        std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, DocumentClass<CTermavikDoc>(),
                                             FrameClass<CMainFrame>(), ViewClass<CTermavikView>()));

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo)) return false;

    m_pMainWnd->show();
    m_pMainWnd->UpdateWindow();
    return true;
}

void CTermavikApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

#pragma once

#include "app/mainframe.h"
#include "app/termavikapp.h"
#include "app/termavikview.h"
#include "tests/support/defaultlines.h"
#include "tests/support/files.h"
#include "tests/support/modal.h"
#include "tests/support/recordingdc.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The application started as the program starts it, with the file dialog
// answered from a list, and the printer writing PDF files into a folder.
class TestApp : public CTermavikApp {
  public:
    TestApp();
    bool DoPromptFileName(QString& name, bool open) override;
    // The resources, for tests that take some away.
    using CTermavikApp::m_resources;
    // Prints with the system's printers, as the program does.
    void UseSystemPrinters() { m_printerFactory = {}; }
    // The settings store under the registry key, as Qt opens it for the
    // application; null before SetRegistryKey.
    std::unique_ptr<QSettings> Settings() const;

    QStringList fileAnswers;    // taken in turn; none left means "cancelled"
    QStringList promptedNames;  // the names the dialog was opened with
    QString pdfPath;            // where the printer writes
    QTemporaryDir dir;
};

// Starts `app` with `args`, answering the input dialog with its accept or
// cancel button. Returns what the start-up returned.
bool StartAnswering(TestApp& app, const QStringList& args, bool accept);

// The scroll sizes a view was given, which the layer lets tests read.
struct ScrollSizesProbe {
    static QSize Total(const CScrollView& view) { return view.m_totalSize; }
};

CMainFrame* Frame(CWinApp& app);
CTermavikView* View(CWinApp& app);
// Lets queued events (paints, deferred deletes) run.
void Settle();

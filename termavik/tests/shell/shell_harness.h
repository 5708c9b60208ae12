#pragma once

#include "app/mainframe.h"
#include "app/termavikapp.h"
#include "app/termavikview.h"
#include "framework/dc.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

// Runs `act` on the next modal window that appears within `timeoutMs`; when
// none appears, the test fails if one was `required` (it never hangs).
void WhenModal(std::function<void(QWidget*)> act, int timeoutMs = 5000, bool required = true);
// What a message box showed.
struct MessageSeen {
    bool shown = false;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};
// Closes the next message box, keeping what it showed in `seen`.
void CloseNextMessage(MessageSeen* seen);
// Accepts the input dialog, then closes the message box that follows,
// keeping its text in `message`.
void AcceptThenCloseMessage(QString* message);
// Presses the push button with this text inside `window`.
void PressButton(QWidget* window, const QString& text);

// A device context that records every text run with its reference point.
class RecordingDC : public CDC {
  public:
    struct Run {
        int x, y;
        std::string text;
        bool operator==(const Run&) const = default;
    };
    std::vector<Run> runs;

    bool TextOut(int x, int y, std::string_view text) override {
        runs.push_back({x, y, std::string(text)});
        return true;
    }
    QFont SelectFont(const QFont& f) override { return std::exchange(font_, f); }
    QColor SetTextColor(QColor c) override { return std::exchange(text_, c); }
    QColor SetBkColor(QColor c) override { return std::exchange(bk_, c); }
    QFont GetCurrentFont() const override { return font_; }
    QColor GetTextColor() const override { return text_; }
    QColor GetBkColor() const override { return bk_; }

  private:
    QFont font_;
    QColor text_, bk_;
};

// The nine lines of the default input, sealed casing.
extern const std::vector<std::string> kDefaultLines;

// The application started as the program starts it, with the file dialog
// answered from a list, and the printer writing PDF files into a folder.
class TestApp : public CTermavikApp {
  public:
    TestApp();
    bool DoPromptFileName(QString& name, bool open) override;

    QStringList fileAnswers;    // taken in turn; none left means "cancelled"
    QStringList promptedNames;  // the names the dialog was opened with
    QString pdfPath;            // where the printer writes
    QTemporaryDir dir;
};

// Starts `app` with `args`, answering the input dialog with its accept or
// cancel button. Returns what the start-up returned.
bool StartAnswering(TestApp& app, const QStringList& args, bool accept);

CMainFrame* Frame(CWinApp& app);
CTermavikView* View(CWinApp& app);
// Lets queued events (paints, deferred deletes) run.
void Settle();
// The lines pdftotext reads from a PDF file, blank lines left out.
QStringList PdfLines(const QString& pdf);

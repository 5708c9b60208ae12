#include "tests/shell/shell_harness.h"

#include "framework/doctemplate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

const std::vector<std::string> kDefaultLines = {
    "Sкс = 0.140000",  "lz = 3.310000",      "Sз = 2.026000",
    "Sкв = 0.230496",  "СИГМАкс = 1.120000", "tз = 20.000000",
    "tm1 = 20.000000", "tm2 = 20.000000",    "БЕТА 1,2 = 0.003413",
};

void WhenModal(std::function<void(QWidget*)> act, int timeoutMs, bool required) {
    auto* timer = new QTimer(qApp);
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, act, timeoutMs, required] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && clock->elapsed() < timeoutMs) return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (modal)
            act(modal);
        else if (required)
            ADD_FAILURE() << "no modal window appeared";
    });
    timer->start(10);
}

void PressButton(QWidget* window, const QString& text) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
}

void CloseNextMessage(MessageSeen* seen) {
    WhenModal([seen](QWidget* box) {
        if (auto* mb = qobject_cast<QMessageBox*>(box)) {
            seen->shown = true;
            seen->text = mb->text();
            seen->format = mb->textFormat();
        }
        box->close();
    });
}

void AcceptThenCloseMessage(QString* message) {
    WhenModal([message](QWidget* dialog) {
        PressButton(dialog, QStringLiteral("Расчет"));
        WhenModal([message](QWidget* box) {
            if (auto* mb = qobject_cast<QMessageBox*>(box)) *message = mb->text();
            box->close();
        });
    });
}

TestApp::TestApp() {
    pdfPath = dir.filePath(QStringLiteral("out.pdf"));
    SetPrinterFactory([this](const QString& name) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(name.isEmpty() ? pdfPath
                                                  : dir.filePath(name + QStringLiteral(".pdf")));
        return printer;
    });
}

bool TestApp::DoPromptFileName(QString& name, bool open) {
    promptedNames.append(QStringLiteral("%1:%2").arg(open ? "open" : "save", name));
    if (fileAnswers.isEmpty()) return false;
    name = fileAnswers.takeFirst();
    return true;
}

bool StartAnswering(TestApp& app, const QStringList& args, bool accept) {
    WhenModal([accept](QWidget* dialog) {
        PressButton(dialog, accept ? QStringLiteral("Расчет") : QStringLiteral("Отмена"));
    });
    const bool started = app.Start(args);
    Settle();
    return started;
}

CMainFrame* Frame(CWinApp& app) {
    return app.DocTemplate() ? dynamic_cast<CMainFrame*>(app.DocTemplate()->Frame()) : nullptr;
}

CTermavikView* View(CWinApp& app) {
    CMainFrame* frame = Frame(app);
    return frame ? dynamic_cast<CTermavikView*>(frame->GetActiveView()) : nullptr;
}

void Settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

QStringList PdfLines(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(10000)) return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        if (!line.trimmed().isEmpty()) lines.append(line.trimmed());
    }
    return lines;
}

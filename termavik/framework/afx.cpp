/*
 * Routes the layer's free functions through one pointer to the registered application. The pointer
 * is read afresh on every call, so answers follow registration at once. AfxMessageBox adds owner
 * and caption, then ShowMessageBox blocks until the box closes.
 */
#include "framework/afx.h"

namespace {
// Not owned. ~CWinApp clears it only after dropping the document template, so windows destroyed
// there can still call these functions.
CAppContext* g_app = nullptr;
}  // namespace

void AfxRegisterApp(CAppContext* app) {
    g_app = app;
}

CAppContext* AfxGetAppContext() {
    return g_app;
}

CFrameWnd* AfxGetMainWnd() {
    return g_app ? g_app->MainWnd() : nullptr;
}

void AfxSetMainWnd(CFrameWnd* frame) {
    if (g_app) g_app->SetMainWnd(frame);
}

QString AfxGetAppName() {
    return g_app ? g_app->AppName() : QString();
}

const ResourceTable& AfxGetResources() {
    // Static because a reference to it is returned.
    static const ResourceTable kNone;
    return g_app ? g_app->Resources() : kNone;
}

QString AfxLoadString(int id) {
    return QString::fromStdString(AfxGetResources().String(id));
}

QString AfxDocString(int id, DocString field) {
    return QString::fromStdString(AfxGetResources().DocStringField(id, field));
}

QPrinter* AfxGetPrinter() {
    return g_app ? g_app->GetPrinter() : nullptr;
}

bool AfxPromptFileName(QString& name, bool open) {
    return g_app && g_app->DoPromptFileName(name, open);
}

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                           const QString& caption, const QString& text,
                                           QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, caption, text, buttons, parent);
    // Qt's default, AutoText, would guess from the content whether it is markup.
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton AfxMessageBox(const QString& text, QMessageBox::Icon icon,
                                          QMessageBox::StandardButtons buttons) {
    // CWinApp gives no parent while its main window is hidden.
    return ShowMessageBox(g_app ? g_app->BoxParent() : nullptr, icon, AfxGetAppName(), text,
                          buttons);
}

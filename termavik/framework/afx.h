#pragma once

#include "framework/cmdtarget.h"
#include "rules/resourcetable.h"

#include <QMessageBox>
#include <QString>

class CFrameWnd;
class QPrinter;

// The running application as the rest of the layer sees it: its name, its
// resources, its main window, its printer and its file dialog. CWinApp is the
// one implementation; it registers itself for as long as it lives, so that
// documents, templates, frames, views and bars reach these through the free
// functions below and never need the application class itself.
class CAppContext : public CCmdTarget {
  public:
    virtual QString AppName() const = 0;
    virtual const ResourceTable& Resources() const = 0;
    virtual CFrameWnd* MainWnd() const = 0;
    virtual void SetMainWnd(CFrameWnd* frame) = 0;
    // The main window as the owner of message boxes; null before it exists.
    virtual QWidget* BoxParent() const = 0;
    // The printer used by Print, Print Preview and Print Setup; null, after
    // a message box, when printing is not available.
    virtual QPrinter* GetPrinter() = 0;
    // The standard file dialog; `name` holds the proposed name and, on true,
    // the chosen one.
    virtual bool DoPromptFileName(QString& name, bool open) = 0;
};

// Registers the running application; null when it ends.
void AfxRegisterApp(CAppContext* app);

// Each of these answers "nothing" (null, empty, false) while no application
// is registered, as in tests of a single class of the layer.
CAppContext* AfxGetAppContext();
CFrameWnd* AfxGetMainWnd();
void AfxSetMainWnd(CFrameWnd* frame);
QString AfxGetAppName();
// The resource tables; empty while no application is registered.
const ResourceTable& AfxGetResources();
// A string of the tables as a text, whole or one field of a document string.
QString AfxLoadString(int id);
QString AfxDocString(int id, DocString field);
QPrinter* AfxGetPrinter();
bool AfxPromptFileName(QString& name, bool open);

// Shows a modal message box and returns the button pressed. Caption and text
// are shown as plain text: they carry file and printer names from outside,
// which must never be taken as markup (a name such as "<b>x</b>" or one with
// a link in it is shown as typed).
QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                           const QString& caption, const QString& text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok);
// The same over the main window, with the application's name as caption.
QMessageBox::StandardButton AfxMessageBox(const QString& text, QMessageBox::Icon icon,
                                          QMessageBox::StandardButtons buttons = QMessageBox::Ok);

#pragma once

#include <QPointer>
#include <memory>

#include "framework/dataexchange.h"
#include "rules/dialogtemplate.h"

class QWidget;
class QDialog;

// A modal dialog built from a template. The object outlives its window: the
// window exists only during DoModal, so the object can be a member of a
// longer-lived owner and keep its data between runs.
class CDialog {
  public:
    explicit CDialog(const DialogTemplate& tpl, QWidget* parent = nullptr);
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Shows the dialog centred on the screen and returns IDOK (1) after a
    // successful "OK" (button 1 or Enter), IDCANCEL (2) after button 2, Escape
    // or the close box, -1 if the window could not be created.
    int DoModal();

    // Loads (false) or reads and validates (true); false on a failed read.
    bool UpdateData(bool saveAndValidate = true);

    // The control with this id, while the window exists; null otherwise.
    QWidget* GetDlgItem(int id) const;
    // The window, while DoModal runs; null otherwise.
    QDialog* Window() const;
    const DialogTemplate& Template() const { return tpl_; }

    void EndDialog(int result);

  protected:
    // Replaced by each dialog to bind its controls to its data.
    virtual void DoDataExchange(CDataExchange* pDX);
    // Loads the data; the first tab stop then gets the focus.
    virtual bool OnInitDialog();
    // Button 1 / Enter: reads the data and closes with IDOK when it is valid.
    virtual void OnOK();
    // Button 2 / Escape / close box: closes with IDCANCEL, reading nothing.
    virtual void OnCancel();

  private:
    class DialogWindow;
    friend class DialogWindow;

    const DialogTemplate& tpl_;
    QPointer<QWidget> parent_;
    QDialog* window_ = nullptr;
};

#pragma once

#include "rules/textrules.h"

#include <cstdint>
#include <string>

class QWidget;

// One run of data exchange between a dialog's controls and its data. Loading
// (save = false) puts values into controls; saving reads them back, and the
// first failure stops the run: it shows the standard message, gives the
// failing edit box the focus with its text selected, and makes every later
// exchange call of the run do nothing.
class CDataExchange {
  public:
    // `window` holds the dialog's controls while it runs; with none, the run
    // finds no control and changes nothing.
    CDataExchange(QWidget* window, bool saveAndValidate);

    const bool m_bSaveAndValidate;

    bool Failed() const { return failed_; }
    // The control with this id; null when there is none.
    QWidget* Control(int id) const;

    // Remembers the edit box that a following range check concerns.
    void PrepareEditCtrl(int id);
    // Shows the message, then focuses and selects the last prepared edit box.
    void Fail(const std::string& message);

  private:
    QWidget* window_;
    int lastEdit_ = -1;
    bool failed_ = false;
};

void DDX_Text(CDataExchange* pDX, int id, double& value);
void DDX_Text(CDataExchange* pDX, int id, std::int32_t& value);
// The position of the selected button in the radio group that starts at id;
// -1 for none.
void DDX_Radio(CDataExchange* pDX, int id, std::int32_t& value);

// Inclusive bounds; checked only when saving, right after the field's DDX_Text.
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double min, double max);
void DDV_MinMaxInt(CDataExchange* pDX, std::int32_t value, std::int32_t min, std::int32_t max);

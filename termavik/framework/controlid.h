#pragma once

class QWidget;

// How a dialog's window keeps its controls findable by their template id:
// the id is the control's object name, so that the dialog, its data
// exchange and tests all find a control the same way.
void SetControlId(QWidget& control, int id);
// The direct child of `window` with this id; null for none, for a null
// window and for kNoControlId.
QWidget* FindControl(const QWidget* window, int id);

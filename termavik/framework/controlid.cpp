/*
 * Stores a control's id as its object name in decimal and finds it again among the window's direct
 * children.
 */
#include "framework/controlid.h"

#include "rules/dialogtemplate.h"

#include <QString>
#include <QWidget>

void SetControlId(QWidget& control, int id) {
    control.setObjectName(QString::number(id));
}

QWidget* FindControl(const QWidget* window, int id) {
    if (!window || id == kNoControlId) return nullptr;
    return window->findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

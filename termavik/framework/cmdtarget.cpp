/*
 * Keeps two maps by command id, handlers and updaters; registering an id again replaces its entry,
 * and a failed lookup changes nothing.
 */
#include "framework/cmdtarget.h"

bool CCmdTarget::OnCmdMsg(int id) {
    const auto it = m_handlers.find(id);
    if (it == m_handlers.end()) return false;
    it->second();
    return true;
}

bool CCmdTarget::OnUpdateCmdUI(CCmdUI& ui) {
    if (const auto it = m_updaters.find(ui.m_nID); it != m_updaters.end()) {
        // Comes first because a CCmdUI starts disabled: an updater that only sets a check leaves
        // the item enabled.
        ui.Enable();
        it->second(ui);
        return true;
    }
    if (m_handlers.contains(ui.m_nID)) {
        ui.Enable();
        return true;
    }
    return false;
}

void CCmdTarget::OnCommand(int id, std::function<void()> handler) {
    m_handlers[id] = std::move(handler);
}

void CCmdTarget::OnUpdateCommand(int id, std::function<void(CCmdUI&)> handler) {
    m_updaters[id] = std::move(handler);
}

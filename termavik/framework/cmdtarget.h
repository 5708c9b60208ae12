#pragma once

#include <functional>
#include <map>

// What a command's user-interface items (menu item, toolbar button, key)
// should look like; an update handler fills it in.
class CCmdUI {
  public:
    explicit CCmdUI(int id) : m_nID(id) {}
    void Enable(bool on = true) { m_bEnabled = on; }
    void SetCheck(bool on = true) {
        m_bCheckable = true;
        m_bChecked = on;
    }

    int m_nID;
    bool m_bEnabled = false;
    bool m_bCheckable = false;
    bool m_bChecked = false;
};

// An object with a command table: command ids mapped to handlers, and to
// update handlers that enable or check the command's items.
class CCmdTarget {
  public:
    virtual ~CCmdTarget() = default;

    // Runs the handler of `id`; false when this object has none.
    virtual bool OnCmdMsg(int id);
    // Fills `ui` for a command this object handles; false when it has neither
    // a handler nor an update handler for it. A handler without an update
    // handler means the command is enabled.
    virtual bool OnUpdateCmdUI(CCmdUI& ui);

  protected:
    void OnCommand(int id, std::function<void()> handler);
    void OnUpdateCommand(int id, std::function<void(CCmdUI&)> handler);

  private:
    std::map<int, std::function<void()>> m_handlers;
    std::map<int, std::function<void(CCmdUI&)>> m_updaters;
};

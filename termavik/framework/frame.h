#pragma once

#include "framework/cmdtarget.h"
#include "framework/createcontext.h"
#include "framework/createstruct.h"
#include "rules/resourcetable.h"

#include <QMainWindow>
#include <QRect>

#include <array>
#include <map>

class CDocument;
class CView;
class CStatusBar;
class QAction;
class QMenu;

// A bar's control id, kept on the widget so the frame finds it by id.
inline constexpr char kControlIdProperty[] = "controlId";

// The main frame: menu, key bindings, icon and title from its resources, the
// view as its client, bars docked around it, and command routing from every
// menu item, key and button to the view, the document, the frame and the
// application, in that order.
class CFrameWnd : public QMainWindow, public CCmdTarget {
    Q_OBJECT
  public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Builds the frame from resource `resourceId`; false when creation failed.
    bool LoadFrame(int resourceId, CCreateContext& context);
    virtual bool PreCreateWindow(CREATESTRUCT& cs);
    // The window-creation handler: 0 on success, -1 on failure. The base
    // creates the view.
    virtual int OnCreate(CCreateContext& context);
    virtual bool OnCreateClient(CCreateContext& context);

    void InitialUpdateFrame(CDocument* doc, bool makeVisible);
    void OnUpdateFrameTitle();
    CView* GetActiveView() const { return m_view; }
    CDocument* GetActiveDocument() const;

    // Docking: which sides the frame offers, and placing a bar at its side.
    void EnableDocking(Qt::ToolBarAreas areas);
    void DockControlBar(QToolBar* bar);
    QWidget* GetControlBar(int id) const;
    void ShowControlBar(QWidget* bar, bool show);

    // The action standing for command `id` (menu item, key and button).
    QAction* Action(int id) const;
    void RouteCommand(int id);
    // Brings enabled states and check marks of every command up to date.
    void UpdateCommandUI();
    void UpdateWindow();

  protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    QAction* EnsureAction(int id);
    void BuildMenu(int resourceId);
    void BuildAccelerators(int resourceId);
    void FillMenu(QMenu* menu, const std::vector<MenuItemDef>& items);
    // The command targets a command goes to, in order: view, document,
    // frame, application; those that do not exist are null.
    std::array<CCmdTarget*, 4> Route();
    bool UpdateFromRoute(CCmdUI& ui);

    int m_nIDResource = 0;
    Qt::ToolBarAreas m_dockAreas = Qt::NoToolBarArea;
    CView* m_view = nullptr;
    std::map<int, QAction*> m_actions;
};

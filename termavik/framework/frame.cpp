#include "framework/frame.h"

#include "framework/afx.h"
#include "framework/document.h"
#include "framework/resourceimages.h"
#include "framework/view.h"
#include "rules/commandids.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QToolBar>

CFrameWnd::CFrameWnd() {
    // Panes move by F6 and Shift+F6; a frame with one pane has nowhere to go.
    OnCommand(ids::kNextPane, [] {});
    OnCommand(ids::kPrevPane, [] {});
    for (int bar : {ids::kToolBar, ids::kStatusBar}) {
        OnCommand(bar, [this, bar] {
            // isHidden() tells whether the bar itself was hidden; isVisible() would also be false
            // while the frame is not yet shown.
            if (QWidget* w = GetControlBar(bar)) ShowControlBar(w, w->isHidden());
        });
        OnUpdateCommand(bar, [this, bar](CCmdUI& ui) {
            QWidget* w = GetControlBar(bar);
            ui.Enable(w != nullptr);
            ui.SetCheck(w && !w->isHidden());
        });
    }
}

CFrameWnd::~CFrameWnd() {
    // Clears the global pointer only if it still names this frame, so another main window stays
    // registered.
    if (AfxGetMainWnd() == this) AfxSetMainWnd(nullptr);
}

bool CFrameWnd::PreCreateWindow(CREATESTRUCT&) {
    return true;
}

bool CFrameWnd::LoadFrame(int resourceId, CCreateContext& context) {
    m_nIDResource = resourceId;
    CREATESTRUCT cs;
    cs.title = AfxDocString(resourceId, DocString::windowTitle);
    if (!PreCreateWindow(cs)) return false;
    setWindowTitle(cs.title);
    // Without a size of its own the frame takes a comfortable default rather
    // than the few pixels its contents ask for.
    constexpr QSize kDefaultSize(640, 480);
    if (!cs.geometry.isEmpty())
        setGeometry(cs.geometry);
    else
        resize(kDefaultSize);
    if (AfxGetAppContext()) setWindowIcon(LoadIcon(AfxGetResources(), resourceId));
    BuildMenu(resourceId);
    BuildAccelerators(resourceId);
    if (OnCreate(context) == -1) return false;
    UpdateCommandUI();
    return true;
}

int CFrameWnd::OnCreate(CCreateContext& context) {
    return OnCreateClient(context) ? 0 : -1;
}

bool CFrameWnd::OnCreateClient(CCreateContext& context) {
    if (!context.m_newView) return true;
    CView* view = context.m_newView();
    if (!view->Create(this, context)) {
        // m_view is assigned only after Create succeeds, so a failed view does not enter the
        // command route.
        delete view;
        return false;
    }
    m_view = view;
    setCentralWidget(view);
    return true;
}

CDocument* CFrameWnd::GetActiveDocument() const {
    return m_view ? m_view->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* doc, bool makeVisible) {
    if (doc && m_view) m_view->OnInitialUpdate();
    OnUpdateFrameTitle();
    UpdateCommandUI();
    if (makeVisible && isVisible()) activateWindow();
}

void CFrameWnd::OnUpdateFrameTitle() {
    const QString appTitle = AfxDocString(m_nIDResource, DocString::windowTitle);
    const CDocument* doc = GetActiveDocument();
    setWindowTitle(doc && !doc->GetTitle().isEmpty()
                       ? doc->GetTitle() + QStringLiteral(" - ") + appTitle
                       : appTitle);
}

void CFrameWnd::EnableDocking(Qt::ToolBarAreas areas) {
    m_dockAreas = areas;
}

// A bar docks where both it and the frame allow; its default place is the top.
void CFrameWnd::DockControlBar(QToolBar* bar) {
    // m_dockAreas starts as no area at all, so EnableDocking has to come first. A bar allowing top
    // and bottom in a frame offering top and left keeps top alone.
    bar->setAllowedAreas(bar->allowedAreas() & m_dockAreas);
    addToolBar(Qt::TopToolBarArea, bar);
}

QWidget* CFrameWnd::GetControlBar(int id) const {
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child without the property reads as 0, so an id looked up here must not be 0.
        if (w->property(kControlIdProperty).toInt() == id) return w;
    }
    return nullptr;
}

void CFrameWnd::ShowControlBar(QWidget* bar, bool show) {
    bar->setVisible(show);
    UpdateCommandUI();
}

QAction* CFrameWnd::Action(int id) const {
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

QAction* CFrameWnd::EnsureAction(int id) {
    if (QAction* a = Action(id)) return a;
    auto* action = new QAction(this);
    action->setData(id);
    if (AfxGetAppContext()) {
        action->setStatusTip(QString::fromStdString(AfxGetResources().Prompt(id)));
        action->setToolTip(QString::fromStdString(AfxGetResources().ToolTip(id)));
    }
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, [this, id] { RouteCommand(id); });
    addAction(action);  // its keys work wherever the focus is in the frame
    m_actions[id] = action;
    return action;
}

void CFrameWnd::FillMenu(QMenu* menu, const std::vector<MenuItemDef>& items) {
    for (const MenuItemDef& item : items) {
        if (!item.items.empty()) {
            QMenu* sub = menu->addMenu(QString::fromStdString(item.text));
            FillMenu(sub, item.items);
            connect(sub, &QMenu::aboutToShow, this, &CFrameWnd::UpdateCommandUI);
        } else if (item.id == ids::kSeparator) {
            menu->addSeparator();
        } else {
            QAction* action = EnsureAction(item.id);
            action->setText(QString::fromStdString(item.text));
            menu->addAction(action);
        }
    }
}

void CFrameWnd::BuildMenu(int resourceId) {
    const ResourceTable& resources = AfxGetResources();
    const auto it = resources.menus.find(resourceId);
    if (it == resources.menus.end()) return;
    for (const MenuItemDef& top : it->second) {
        QMenu* menu = menuBar()->addMenu(QString::fromStdString(top.text));
        FillMenu(menu, top.items);
        connect(menu, &QMenu::aboutToShow, this, &CFrameWnd::UpdateCommandUI);
    }
}

void CFrameWnd::BuildAccelerators(int resourceId) {
    const ResourceTable& resources = AfxGetResources();
    const auto it = resources.accelerators.find(resourceId);
    if (it == resources.accelerators.end()) return;
    std::map<int, QList<QKeySequence>> keys;
    for (const AcceleratorDef& acc : it->second)
        keys[acc.id].append(KeyOf(acc));
    for (const auto& [id, list] : keys)
        EnsureAction(id)->setShortcuts(list);
}

std::array<CCmdTarget*, 4> CFrameWnd::Route() {
    // Read afresh on each call, so a view or document that appeared since takes part at once.
    return {m_view, GetActiveDocument(), this, AfxGetAppContext()};
}

void CFrameWnd::RouteCommand(int id) {
    for (CCmdTarget* target : Route()) {
        if (target && target->OnCmdMsg(id)) break;
    }
    UpdateCommandUI();
}

bool CFrameWnd::UpdateFromRoute(CCmdUI& ui) {
    for (CCmdTarget* target : Route()) {
        if (target && target->OnUpdateCmdUI(ui)) return true;
    }
    return false;
}

void CFrameWnd::UpdateCommandUI() {
    for (const auto& [id, action] : m_actions) {
        CCmdUI ui(id);
        UpdateFromRoute(ui);  // a command nobody handles stays disabled
        action->setEnabled(ui.m_bEnabled);
        action->setCheckable(ui.m_bCheckable);
        if (ui.m_bCheckable) action->setChecked(ui.m_bChecked);
    }
}

void CFrameWnd::UpdateWindow() {
    repaint();
    // The view draws on its viewport, a widget of its own, so that is repainted at once too.
    if (m_view) m_view->viewport()->repaint();
}

bool CFrameWnd::event(QEvent* e) {
    // Prompts go to the status bar that the frame's bars include, whatever
    // its class; a frame without one drops them.
    if (e->type() == QEvent::StatusTip) {
        if (QWidget* bar = GetControlBar(ids::kStatusBar)) QCoreApplication::sendEvent(bar, e);
        // Handled in either case, so QMainWindow does not act on the tip itself.
        return true;
    }
    return QMainWindow::event(e);
}

void CFrameWnd::closeEvent(QCloseEvent* e) {
    CDocument* doc = GetActiveDocument();
    if (doc && !doc->SaveModified()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

/*
 * Builds a frame window's toolbar and status bar from resource tables and keeps the status panes
 * current. Creation attaches a bar to its frame and must come first for the toolbar, whose loading
 * takes its actions from that frame. The status bar gets its panes from SetIndicators, which also
 * starts the application-wide event filter. From then on, status tips reach the message pane
 * through event, and key events reach the lock panes through eventFilter.
 */
#include "framework/controlbars.h"

#include "framework/afx.h"
#include "framework/frame.h"
#include "framework/resourceimages.h"
#include "rules/commandids.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QStatusTipEvent>

bool CToolBar::CreateEx(CFrameWnd* parent, unsigned style, int id) {
    if (!parent) return false;
    m_frame = parent;
    setParent(parent);
    setProperty(kControlIdProperty, id);
    setObjectName(QStringLiteral("toolbar%1").arg(id));
    setWindowTitle(QStringLiteral("Standard"));
    setMovable(style & bars::Gripper);
    setFloatable(style & bars::SizeDynamic);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Only AlignBottom is tested, so a style with neither alignment bit puts the bar at the top.
    parent->addToolBar(style & bars::AlignBottom ? Qt::BottomToolBarArea : Qt::TopToolBarArea,
                       this);
    setVisible(style & bars::Visible);
    return true;
}

bool CToolBar::LoadToolBar(int resourceId) {
    if (!m_frame) return false;
    const ResourceTable& resources = AfxGetResources();
    const auto it = resources.toolbars.find(resourceId);
    if (it == resources.toolbars.end()) return false;
    const ToolBarDef& def = it->second;
    const QPixmap strip = LoadImage(def.bitmap);
    if (strip.isNull() || def.buttonImage.IsEmpty()) return false;
    const QSize size(def.buttonImage.width, def.buttonImage.height);
    setIconSize(size);
    // Counts buttons only, since separators have no picture in the strip: with 16-pixel images,
    // the button after one button and a separator is cut at x = 16, not 32.
    int image = 0;
    for (int id : def.buttons) {
        if (id == ids::kSeparator) {
            addSeparator();
            continue;
        }
        QAction* action = m_frame->Action(id);
        if (!action) return false;
        // The icon is set on the frame's own action, so it appears wherever else that action is
        // shown.
        action->setIcon(strip.copy(image * size.width(), 0, size.width(), size.height()));
        ++image;
        addAction(action);
    }
    return true;
}

CStatusBar::~CStatusBar() {
    // The application object may already be gone when the bar is destroyed; qApp is null then.
    if (qApp) qApp->removeEventFilter(this);
}

bool CStatusBar::Create(CFrameWnd* parent, unsigned style, int id) {
    if (!parent) return false;
    setProperty(kControlIdProperty, id);
    setObjectName(QStringLiteral("statusbar%1").arg(id));
    parent->setStatusBar(this);
    setSizeGripEnabled(true);
    setVisible(style & bars::Visible);
    return true;
}

bool CStatusBar::SetIndicators(const int* paneIds, int count) {
    for (int i = 0; i < count; ++i) {
        const int id = paneIds[i];
        auto* label = new QLabel(this);
        if (id == ids::kSeparator) {
            // The stretch of 1 gives this pane the width that the permanent panes leave.
            addWidget(label, 1);
        } else {
            const QString text = AfxLoadString(id);
            if (text.isEmpty()) return false;
            label->setAccessibleName(text);
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            label->setAlignment(Qt::AlignCenter);
            // Reserves room for the indicator's text plus 8 pixels, so the pane keeps its width
            // while it is blank.
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 8);
            addPermanentWidget(label);
        }
        m_panes.push_back({id, label});
    }
    // An empty text puts the idle message in the new message pane.
    SetMessage(QString());
    // Filtering on the application shows key events to the bar whichever widget has the focus.
    qApp->installEventFilter(this);
    return true;
}

void CStatusBar::SetMessage(const QString& text) {
    for (const Pane& pane : m_panes) {
        if (pane.id == ids::kSeparator)
            pane.label->setText(text.isEmpty() ? AfxLoadString(ids::kIdleMessage) : text);
    }
}

QString CStatusBar::PaneText(int index) const {
    // An index out of range gives an empty string, the same as a blank pane.
    return index >= 0 && index < PaneCount() ? m_panes[index].label->text() : QString();
}

void CStatusBar::SetLockState(int paneId, bool on) {
    for (const Pane& pane : m_panes) {
        // The pane's id is also the id of its string.
        if (pane.id == paneId) pane.label->setText(on ? AfxLoadString(paneId) : QString());
    }
}

bool CStatusBar::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        SetMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QStatusBar::event(event);
}

// The window system reports the lock states with every key event: on X11 the
// modifier state carries Caps Lock as bit 1 and, on usual keymaps, Num Lock
// as bit 4 (Mod2). Scroll Lock has no bit of its own there, so its pane stays
// blank where nothing tells its state.
bool CStatusBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const quint32 state = key->nativeModifiers();
        // An event with neither modifiers nor a scan code tells nothing about the locks, so the
        // panes stay as they are. With a scan code, state 0 means both are off; state 0x12 lights
        // both.
        if (state != 0 || key->nativeScanCode() != 0) {
            SetLockState(ids::kIndicatorCaps, state & 0x02u);
            SetLockState(ids::kIndicatorNum, state & 0x10u);
        }
    }
    return QStatusBar::eventFilter(watched, event);
}

#pragma once

#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

#include <map>

class CFrameWnd;

// Bar styles, as the creation calls combine them.
namespace bars {
enum Style : unsigned {
    Visible = 1u << 0,
    AlignTop = 1u << 1,
    AlignBottom = 1u << 2,
    BorderBottom = 1u << 3,
    BorderTop = 1u << 4,
    Gripper = 1u << 5,
    ToolTips = 1u << 6,
    FlyBy = 1u << 7,  // prompts in the status bar while a button is pointed at
    SizeDynamic = 1u << 8,
    Flat = 1u << 9,
};
}  // namespace bars

// A toolbar whose buttons send the frame's commands; its images come from
// one strip.
class CToolBar : public QToolBar {
    Q_OBJECT
  public:
    CToolBar() = default;
    bool CreateEx(CFrameWnd* parent, unsigned style, int id);
    // Puts the buttons of toolbar `resourceId` in order; false when the
    // resource or its image strip is missing.
    bool LoadToolBar(int resourceId);
    void EnableDocking(Qt::ToolBarAreas areas) { setAllowedAreas(areas); }

  private:
    CFrameWnd* m_frame = nullptr;
};

// A status bar of panes: pane id 0 is the message pane (the remaining
// width), the key-state panes show their text while their lock is on.
class CStatusBar : public QStatusBar {
    Q_OBJECT
  public:
    CStatusBar() = default;
    ~CStatusBar() override;
    bool Create(CFrameWnd* parent, unsigned style, int id);
    bool SetIndicators(const int* paneIds, int count);
    // Shows `text` in the message pane; an empty text shows the idle message.
    void SetMessage(const QString& text);
    QString PaneText(int index) const;
    int PaneCount() const { return static_cast<int>(m_panes.size()); }
    // Shows or blanks the key-state panes.
    void SetLockState(int paneId, bool on);

  protected:
    // A prompt the frame passes on shows in the message pane.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Pane {
        int id;
        QLabel* label;
    };
    std::vector<Pane> m_panes;
};

#pragma once

#include <QAction>
#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QRect>

#include "forms/controls.h"

namespace forms {

// The menu bar of a form: drop-down menus and commands on the bar itself,
// each item named like the form's component so that it can be found. Items
// carry no access letter; an item may have shortcut keys, the first of which
// its menu shows beside it, which work wherever the focus is in the form.
class TMainMenu {
  public:
    explicit TMainMenu(QMenuBar* bar) : bar_(bar) {}
    QMenu* AddSubmenu(const QString& name, const QString& caption);
    QAction* AddItem(QMenu* menu, const QString& name, const QString& caption,
                     const QList<QKeySequence>& shortcuts = {});
    QAction* AddCommand(const QString& name, const QString& caption);
    QMenuBar* Bar() const { return bar_; }

  private:
    QAction* Named(QAction* action, const QString& name);
    QMenuBar* bar_;
};

// The colours of the classic desktop around a form's fixed background: dark
// window text on it, white edit boxes with black text, a navy selection, and
// the raised and sunken edges shaded from the background. They are taken
// together so that no desktop theme can pair its own text colour with the
// fixed background, or its own edit-box base with the form's text.
QPalette ClassicPalette(const QColor& background);

// Where a window whose outer rectangle is `outer` goes so as to lie within
// `available`: where it is, if it fits; otherwise moved just enough. A window
// larger than the area keeps its top-left corner (caption and menu) inside.
QPoint FitWithin(const QRect& outer, const QRect& available);

// A form: a top-level tool window (small caption, close box only, no
// resizing) with a fixed client area under its menu bar, an outer top-left
// corner (that of the frame, under a window manager) at a given screen position (kept where the
// window fits on that screen, else moved just enough to fit), the colours of the classic desktop
// around its background colour and a window font that its controls inherit.
// Closing the program's main form ends the program. Built on QMainWindow so
// that assistive tools see it as a frame.
class TForm : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm(const QString& name);

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    void SetPosition(int left, int top);
    void SetClientSize(int width, int height);
    void SetColor(const QColor& color);
    void SetWindowFont(const FontSetting& font) { ApplyFont(*this, font); }
    void SetMainMenu(const QString& name);

    // The client area, parent of every control; (0, 0) is just under the menu.
    QWidget* Client() const { return client_; }
    TMainMenu& Menu() { return *menu_; }

    TLabel* AddLabel(const QString& name, Bounds bounds, const QString& caption,
                     const OwnFont& font = std::nullopt);
    TEdit* AddEdit(const QString& name, Bounds bounds, const QString& text,
                   const OwnFont& font = std::nullopt);
    TPanel* AddPanel(const QString& name, Bounds bounds, const QString& caption,
                     const OwnFont& font = std::nullopt);

    // Shows the form as the program's main form and runs until it closes.
    int Run();

    void setVisible(bool visible) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void PlaceOnScreen();
    void ToggleMenuBar();

    QWidget* client_;
    QPoint position_;
    bool placed_ = false;
    QMenuBar* menuBar_ = nullptr;
    std::unique_ptr<TMainMenu> menu_;
    bool mainForm_ = false;
};

// Sets up what every form relies on; call once after QApplication exists.
// Fonts of the old desktop that Linux lacks map to their metric twins (see
// forms/faces.h).
void InitializeToolkit();

}  // namespace forms

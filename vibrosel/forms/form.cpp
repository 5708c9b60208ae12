#include "forms/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLayout>
#include <QProxyStyle>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <algorithm>

#include "forms/faces.h"

namespace forms {

QMenu* TMainMenu::AddSubmenu(const QString& name, const QString& caption) {
    QMenu* menu = bar_->addMenu(caption);
    menu->setObjectName(name);
    Named(menu->menuAction(), name);
    return menu;
}

QAction* TMainMenu::AddItem(QMenu* menu, const QString& name, const QString& caption,
                            const QList<QKeySequence>& shortcuts) {
    QAction* action = Named(menu->addAction(caption), name);
    action->setShortcuts(shortcuts);
    return action;
}

QAction* TMainMenu::AddCommand(const QString& name, const QString& caption) {
    return Named(bar_->addAction(caption), name);
}

QAction* TMainMenu::Named(QAction* action, const QString& name) {
    action->setObjectName(name);
    action->setShortcut(QKeySequence());
    return action;
}

TForm::TForm(const QString& name) : client_(new QWidget(this)) {
    setObjectName(name);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    client_->setObjectName(name + "Client");
    setCentralWidget(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QPalette ClassicPalette(const QColor& background) {
    const QColor black(0, 0, 0), white(255, 255, 255), gray(128, 128, 128);
    // Window text, button face, light and dark edges, mid tone, edit text,
    // bright text, edit base, window background.
    QPalette palette(black, background, white, gray, QColor(160, 160, 160), black, white, white,
                     background);
    palette.setColor(QPalette::ButtonText, black);
    palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
    palette.setColor(QPalette::Shadow, black);
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::PlaceholderText, gray);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, gray);
    return palette;
}

QPoint FitWithin(const QRect& outer, const QRect& available) {
    auto fit = [](int start, int length, int areaStart, int areaLength) {
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return {fit(outer.left(), outer.width(), available.left(), available.width()),
            fit(outer.top(), outer.height(), available.top(), available.height())};
}

void TForm::SetPosition(int left, int top) {
    position_ = QPoint(left, top);
    move(position_);
}

void TForm::SetClientSize(int width, int height) {
    client_->setFixedSize(width, height);
}

void TForm::SetColor(const QColor& color) {
    setPalette(ClassicPalette(color));
    setAutoFillBackground(true);
}

void TForm::SetMainMenu(const QString& name) {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(name);
    // The bar belongs to the window and never becomes a global menu elsewhere.
    menuBar_->setNativeMenuBar(false);
    // The bar is drawn in the system's menu font, like its drop-down menus,
    // never in the window font that the form's controls inherit.
    QFont menuFont = QApplication::font("QMenu");
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    menuBar_->setFont(menuFont);
    setMenuBar(menuBar_);
    menu_ = std::make_unique<TMainMenu>(menuBar_);
    // F10 takes the keyboard to the menu bar, as on the old desktop, and
    // pressed there again gives it back.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, &TForm::ToggleMenuBar);
}

void TForm::ToggleMenuBar() {
    // Qt takes the keyboard to the menu bar on a lone Alt: the bar sees Alt
    // pressed by itself in the window, then released. F10 plays that to the
    // bar, so that it works exactly as Alt does (first title highlighted,
    // arrows, Enter, Escape). An event of the Alt key itself is made without
    // the Alt modifier: Qt reads it with the key's own modifier flipped.
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &release);
}

TLabel* TForm::AddLabel(const QString& name, Bounds bounds, const QString& caption,
                        const OwnFont& font) {
    return new TLabel(client_, name, bounds, caption, font);
}

TEdit* TForm::AddEdit(const QString& name, Bounds bounds, const QString& text,
                      const OwnFont& font) {
    return new TEdit(client_, name, bounds, text, font);
}

TPanel* TForm::AddPanel(const QString& name, Bounds bounds, const QString& caption,
                        const OwnFont& font) {
    return new TPanel(client_, name, bounds, caption, font);
}

int TForm::Run() {
    mainForm_ = true;
    // The program ends when its main form closes, and only then: a tool window
    // does not count for Qt's own rule, which would end the program as soon as
    // a message box closed.
    QApplication::setQuitOnLastWindowClosed(false);
    show();
    return QApplication::exec();
}

void TForm::setVisible(bool visible) {
    // Placed once, just before it is first shown: its size is known by then,
    // and its platform window does not exist yet, so the position given is
    // taken as that of the frame's outer corner when the window is created
    // (under a window manager the frame is placed there, not the client area).
    if (visible && !placed_) {
        placed_ = true;
        ensurePolished();
        if (layout()) layout()->activate();
        PlaceOnScreen();
    }
    QMainWindow::setVisible(visible);
}

void TForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Where the platform knows the frame by now (not so a window manager
    // before the window is mapped), the frame is put in its place once more:
    // within the screen, frame included, and not shifted by the frame's width.
    if (QScreen* screen = this->screen()) {
        const QRect outer = frameGeometry();
        const QPoint corner =
            FitWithin(QRect(position_, outer.size()), screen->availableGeometry());
        if (outer.topLeft() != corner) move(corner);
    }
}

void TForm::PlaceOnScreen() {
    QScreen* screen = QGuiApplication::screenAt(position_);
    if (!screen) screen = this->screen();
    if (!screen) return;
    QRect outer(position_, frameGeometry().size());
    move(FitWithin(outer, screen->availableGeometry()));
}

void TForm::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (mainForm_ && event->isAccepted()) QCoreApplication::quit();
}

namespace {

// The form layer's style: the platform's own, except that a menu bar's
// overflow button has no icon (a form's menu bar always has room for its few
// items, and drawing nothing spares loading every image-format plugin at
// start-up just to measure that icon), that a title of the menu bar reached
// with the keyboard is highlighted, and that box buttons show text only, as
// the old desktop's did.
class FormStyle : public QProxyStyle {
  public:
    FormStyle() : QProxyStyle(QStyleFactory::create("fusion")) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton) return QIcon();
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    // Fusion highlights a title of the menu bar only while its menu is open;
    // a title reached with the keyboard (the bar then has the focus) is
    // highlighted as well, so that the user sees where the arrow keys are.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() &&
            (item->state & State_Selected)) {
            QStyleOptionMenuItem selected = *item;
            selected.state |= State_Sunken;
            QProxyStyle::drawControl(element, &selected, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void InitializeToolkit() {
    QApplication::setStyle(new FormStyle);
    SubstituteMissingFaces();
    // The old desktop's system font, for the menu bar and the boxes.
    QFont system(InstalledFace("MS Sans Serif"));
    system.setPixelSize(11);
    QApplication::setFont(system);
}

}  // namespace forms

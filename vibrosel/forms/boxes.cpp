#include "forms/boxes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace forms {
namespace {

// The frame the window system draws around `window`: its own where it is
// known, else the widest of the program's other windows (the box's frame is
// known only once it is on the screen, too late for placing it).
QMargins FrameOf(const QWindow* window) {
    QMargins frame = window ? window->frameMargins() : QMargins();
    if (!frame.isNull()) return frame;
    for (const QWindow* other : QGuiApplication::topLevelWindows()) {
        if (other == window || !other->isVisible()) continue;
        const QMargins m = other->frameMargins();
        frame = QMargins(std::max(frame.left(), m.left()), std::max(frame.top(), m.top()),
                         std::max(frame.right(), m.right()), std::max(frame.bottom(), m.bottom()));
    }
    return frame;
}

// A message box that lies within its screen, frame included. Qt already
// wraps a long text anywhere once the box would be wider than the screen,
// but it measures the box without its frame, which then sticks out; and it
// sizes the box again whenever its style or font changes.
class ScreenBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // Qt gives the box its size here
        FitOnScreen();
    }
    void resizeEvent(QResizeEvent* event) override {
        QMessageBox::resizeEvent(event);
        if (isVisible()) FitOnScreen();
    }

  private:
    void FitOnScreen() {
        QScreen* screen = this->screen();
        if (!screen) return;
        const QRect available = screen->availableGeometry();
        const QMargins frame = FrameOf(windowHandle());
        const int room = available.width() - frame.left() - frame.right();
        if (width() <= room) return;
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(room)
                                                         : layout()->totalMinimumSize().height();
        setFixedSize(room, height);
        // Centred again, now that it is narrower; a window's position is that
        // of its frame.
        const int outerHeight = height + frame.top() + frame.bottom();
        move(available.left(),
             available.top() + std::max(0, (available.height() - outerHeight) / 2));
    }
};

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    // No parent: the box is application-modal and centred on the screen.
    ScreenBox box(icon, ApplicationTitle(), text, QMessageBox::Ok);
    box.setObjectName(icon == QMessageBox::NoIcon ? "NoticeBox" : "ErrorBox");
    // A message may echo what the user typed: it is shown as written, never
    // taken as markup or as a link.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

QString ProgramTitle(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    name.truncate(name.indexOf('.') < 0 ? name.size() : name.indexOf('.'));
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() {
    return ProgramTitle(QCoreApplication::applicationFilePath());
}

void ShowMessage(const QString& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

void ShowException(const QString& message) {
    ShowBox(QMessageBox::Critical, message + ".");
}

}  // namespace forms

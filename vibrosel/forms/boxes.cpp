#include "forms/boxes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>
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

// Keeps the text of a message box's label broken at word boundaries, and
// inside a word only where the word is longer than a line. Qt's box asks its
// label to break anywhere when it first sizes itself for a long text, but the
// label lays its text out again, at word boundaries only, whenever it is
// resized, and a long word then ran past its right edge. The label (whose
// text can be selected, so that it lays the text out in a document of its
// own) is therefore set right again before each paint. A text without such a
// word gives the same lines either way; one that is never wrapped is left be.
class LongWordBreaker : public QObject {
  public:
    explicit LongWordBreaker(QLabel* label) : QObject(label), label_(label) {
        label->installEventFilter(this);
    }

    // The label's layout as it will be painted; to be called before asking
    // the label for its height.
    void Apply() const {
        // Asking for a size first lets the label finish its own layout, which
        // would otherwise undo the setting below at its next paint.
        label_->heightForWidth(label_->width());
        auto* document = label_->findChild<QTextDocument*>();
        if (!document) return;
        QTextOption option = document->defaultTextOption();
        const QTextOption::WrapMode mode = option.wrapMode();
        if (mode == QTextOption::WordWrap || mode == QTextOption::WrapAnywhere) {
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            document->setDefaultTextOption(option);
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label_ && event->type() == QEvent::Paint) Apply();
        return false;
    }

  private:
    QLabel* label_;
};

// A message box that lies within its screen, frame included, and holds the
// whole of its text. Qt already wraps a long text once the box would be wider
// than the screen, but it measures the box without its frame, which then
// sticks out; it sizes the box again whenever its style or font changes; and
// it loses the breaks inside an overlong word (see LongWordBreaker).
class ScreenBox : public QMessageBox {
  public:
    ScreenBox(Icon icon, const QString& title, const QString& text)
        : QMessageBox(icon, title, text, QMessageBox::Ok),
          breaker_(new LongWordBreaker(findChild<QLabel*>("qt_msgbox_label"))) {}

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
        const int width = std::min(this->width(), available.width() - frame.left() - frame.right());
        breaker_->Apply();
        layout()->invalidate();
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                         : layout()->totalMinimumSize().height();
        if (size() == QSize(width, height)) return;
        setFixedSize(width, height);
        // Centred again, now that its size has changed; a window's position
        // is that of its frame.
        const QSize outer(width + frame.left() + frame.right(),
                          height + frame.top() + frame.bottom());
        move(available.left() + std::max(0, (available.width() - outer.width()) / 2),
             available.top() + std::max(0, (available.height() - outer.height()) / 2));
    }

    LongWordBreaker* breaker_;
};

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    // No parent: the box is application-modal and centred on the screen.
    ScreenBox box(icon, ApplicationTitle(), text);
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

// A library the start-up benchmark preloads into a desktop program (the
// program itself or one of the bare programs it is compared with), so that
// the program measured is the very binary a user starts, with no switch of
// its own. FIRST_PAINT_PROBE says where the run ends:
//   first  the first paint of the first window shown (the process ends there);
//   enter  once the first dialog has been painted, Enter is pressed in it, as
//          a user accepting its defaults does, and the run ends at the first
//          paint of the next window that is no dialog; the time from Enter to
//          that paint goes to stderr as "first-paint-probe: enter-to-paint N ns".
// With FIRST_PAINT_PROBE_GRAB=FILE.png the window the run ends at is also
// saved as it was drawn, so that two builds can be shown to draw the same.
// The run ends with _exit, the same way for every program: start-up is over
// when the user sees the window, and tear-down is no part of it.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

class Probe : public QObject {
  public:
    explicit Probe(bool pressEnter) : pressEnter_(pressEnter) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || done_) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* window = widget ? widget->window() : nullptr;
        if (!window || !window->isVisible()) return false;
        const bool dialog = qobject_cast<QDialog*>(window) != nullptr;
        if (!pressEnter_ || (!dialog && enteredAt_ != 0)) {
            done_ = true;
            // Posted: it runs once the whole frame has been painted and flushed.
            QTimer::singleShot(0, window, [this, window] { End(window); });
        } else if (dialog && !enterPosted_) {
            enterPosted_ = true;
            QTimer::singleShot(0, window, [this, window] { PressEnter(window); });
        }
        return false;
    }

  private:
    void PressEnter(QWidget* dialog) {
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        enteredAt_ = NowNs();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    }

    void End(QWidget* window) const {
        if (const char* file = std::getenv("FIRST_PAINT_PROBE_GRAB")) window->grab().save(file);
        if (enteredAt_ != 0)
            std::fprintf(stderr, "first-paint-probe: enter-to-paint %lld ns\n",
                         NowNs() - enteredAt_);
        std::fflush(stderr);
        _exit(0);
    }

    bool pressEnter_;
    bool done_ = false;
    bool enterPosted_ = false;
    long long enteredAt_ = 0;
};

void InstallProbe() {
    const char* mode = std::getenv("FIRST_PAINT_PROBE");
    if (!mode || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    auto* probe = new Probe(std::strcmp(mode, "enter") == 0);
    probe->setParent(qApp);
    qApp->installEventFilter(probe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

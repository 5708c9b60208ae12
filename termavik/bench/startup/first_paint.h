#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <unistd.h>

// Runs `then` once on the first window of a kind (a dialog, a main window)
// that has been painted, as soon as that paint is over. Lives only in the
// benchmark programs, so the program itself has no such switch.
template <class Window>
class AfterFirstPaint : public QObject {
  public:
    explicit AfterFirstPaint(std::function<void(Window*)> then) : then_(std::move(then)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            auto* widget = qobject_cast<QWidget*>(watched);
            auto* window = widget ? qobject_cast<Window*>(widget->window()) : nullptr;
            if (window && window->isVisible()) {
                done_ = true;
                // Posted: it runs once the whole window has been painted.
                QTimer::singleShot(0, window, [this, window] { then_(window); });
            }
        }
        return false;
    }

  private:
    std::function<void(Window*)> then_;
    bool done_ = false;
};

// Start-up is over when the user sees the window: the run ends there, the
// same way in every program compared, without the tear-down.
inline void EndRun(QWidget*) {
    _exit(0);
}

// What a user accepting the defaults does: the default button.
inline void PressDefaultButton(QDialog* dialog) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isDefault()) button->click();
}

#pragma once

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

// Ends the event loop once a main window has been painted for the first
// time: start-up is over when the user sees the window. Lives only in the
// benchmark programs, so the program itself has no such switch.
class QuitAfterFirstPaint : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && qobject_cast<QMainWindow*>(widget->window()) &&
                widget->window()->isVisible()) {
                done_ = true;
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        }
        return false;
    }

  private:
    bool done_ = false;
};

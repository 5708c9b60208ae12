#pragma once

// An icon whose images are made only when something first draws or measures
// it, header-only for the desktop programs. Making them early costs start-up
// time for pictures that are often never shown: reading a PNG, for one, makes
// Qt load every image-format plug-in to identify the format.

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace suite {

class DeferredIconEngine : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : state_(std::make_shared<State>(State{std::move(make), {}, false})) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // QIcon asks its engine for `size` in device pixels at `scale`.
        return Icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // The icon has images; saying so needs none of them made.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("suite-deferred"); }
    // Copies share the one icon, made once for all of them.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

  private:
    struct State {
        std::function<QIcon()> make;
        QIcon icon;
        bool made;
    };

    const QIcon& Icon() {
        if (!state_->made) {
            state_->made = true;
            state_->icon = state_->make();
            state_->make = nullptr;
        }
        return state_->icon;
    }

    std::shared_ptr<State> state_;
};

// The icon that `make` gives, made when it is first needed.
inline QIcon DeferredIcon(std::function<QIcon()> make) {
    return QIcon(new DeferredIconEngine(std::move(make)));
}

}  // namespace suite

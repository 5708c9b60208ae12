#include "app/window_icon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPixmap>
#include <memory>

namespace vibrosel {
namespace {

QIcon ReadIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        // Read as PNG by Qt's own reader: asked to detect the format, the
        // reader first loads every image-format plug-in to ask it about PNG.
        QImageReader reader(QStringLiteral(":/vibrosel/vibrosel-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

// Stands for the icon ReadIcon() gives and hands every question on to it,
// reading it at the first question; copies share the one read.
class DeferredIconEngine : public QIconEngine {
  public:
    DeferredIconEngine() : icon_(std::make_shared<QIcon>()) {}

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
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("vibrosel-deferred"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

  private:
    const QIcon& Icon() {
        if (icon_->isNull()) *icon_ = ReadIcon();
        return *icon_;
    }

    std::shared_ptr<QIcon> icon_;
};

}  // namespace

QIcon WindowIcon() {
    return QIcon(new DeferredIconEngine);
}

}  // namespace vibrosel

#include "framework/toolkit.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace {

// A standard icon of the style that reads its images only when it is first
// drawn or measured. Reading them (they are PNG files) makes Qt load every
// image-format plugin to identify the format, which costs a noticeable share
// of the program's start-up memory for an icon that is mostly never shown.
class DeferredStandardIcon : public QIconEngine {
  public:
    DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option,
                         const QWidget* widget)
        : style_(style), which_(which), hasOption_(option != nullptr), widget_(widget) {
        if (option) option_ = *option;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // The style's icon has images; saying so needs none of them read.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

  private:
    const QIcon& Icon() {
        if (!loaded_) {
            loaded_ = true;
            if (style_)
                icon_ = style_->standardIcon(which_, hasOption_ ? &option_ : nullptr, widget_);
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    bool hasOption_;
    QStyleOption option_;
    QPointer<const QWidget> widget_;
    bool loaded_ = false;
    QIcon icon_;
};

// The platform's style, except that the overflow buttons of toolbars and
// menu bars read their chevron only when a bar is narrow enough to show it:
// every such bar asks for that icon as it is built.
class ToolkitStyle : public QProxyStyle {
  public:
    explicit ToolkitStyle(QStyle* platform) : QProxyStyle(platform) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // The overflow buttons ask with at most a plain option (their layout
        // direction): with a copy of it the deferred icon comes out the same
        // as the one asked for now.
        if ((which == SP_ToolBarHorizontalExtensionButton ||
             which == SP_ToolBarVerticalExtensionButton) &&
            (!option || option->type == QStyleOption::SO_Default)) {
            return QIcon(new DeferredStandardIcon(baseStyle(), which, option, widget));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

QString SystemFace() {
    return QStringLiteral("MS Sans Serif");
}

void SubstituteMissingFaces() {
    // The old bitmap face is not on this system; Liberation Sans is the
    // closest in width, while the default fallback runs noticeably wider.
    if (QFont::substitutes(SystemFace()).isEmpty())
        QFont::insertSubstitution(SystemFace(), QStringLiteral("Liberation Sans"));
}

void InitializeToolkit() {
    if (!dynamic_cast<ToolkitStyle*>(QApplication::style()))
        QApplication::setStyle(
            new ToolkitStyle(QStyleFactory::create(QApplication::style()->name())));
    // The dialogs ask for the old system face; the main window, its menus
    // and bars keep the platform's font size but take the same face, so that
    // one font serves the whole program instead of two being loaded.
    SubstituteMissingFaces();
    QFont font = QApplication::font();
    font.setFamily(SystemFace());
    QApplication::setFont(font);
}

#include "framework/toolkit.h"

#include <algorithm>

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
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

// The frame of a group box as the Fusion style draws it from its image: a
// faint outline with rounded corners, a fainter line inside it and a slightly
// darkened inside, in colours that only shade the window's own. The frame
// starts below the title, by the title's height and a small gap.
void DrawFusionGroupBoxFrame(const QStyle& style, const QStyleOption& option, QPainter& painter,
                             const QWidget* widget) {
    constexpr int kGap = 3;
    int top = kGap;
    auto* box = qobject_cast<const QGroupBox*>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty()) {
        top += std::max(style.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, widget),
                        option.fontMetrics.height());
    }
    // Through the middle of the outermost pixels.
    const QRectF outline =
        QRectF(option.rect.adjusted(1, top + 1, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5);
    // Qt's raster engine hands every batch of 96 or more spans of a shape to
    // its thread pool and waits for it; the outline of a box some 40 rows
    // high makes such a batch. Starting threads and waiting for them costs
    // far more than drawing a few hundred pixels, on one core above all, so
    // the frame is drawn in bands of rows that each stay below that batch.
    // Every pixel is covered as it is in one piece: the clip only chooses
    // which rows each pass writes.
    constexpr int kBandRows = 24;
    const QRect frame = outline.toAlignedRect();
    for (int y = frame.top(); y <= frame.bottom(); y += kBandRows) {
        painter.save();
        painter.setClipRect(QRect(frame.left(), y, frame.width(), kBandRows), Qt::IntersectClip);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillRect(outline.adjusted(0.5, 0.5, -0.5, -0.5), QColor(0, 0, 0, 3));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QColor(0x75, 0x75, 0x75, 0x32));
        painter.drawRoundedRect(outline, 1, 1);
        painter.setPen(QColor(0, 0, 0, 4));
        painter.drawRect(outline.adjusted(1, 1, -1, -1));
        painter.restore();
    }
}

// Fusion draws a main window's toolbar as a gradient with lines along its
// edges. Qt's raster engine takes such a line as one span per pixel and hands
// every batch of 96 or more spans to its thread pool, then waits for it: some
// ninety thread hand-offs for one bar across a window, far dearer than its few
// thousand pixels, on one core above all. The bar is therefore drawn in tiles
// that each stay below that batch; every pixel is drawn as in one piece, the
// clip only chooses which tile writes it.
template <class Draw>
void DrawInSmallTiles(QPainter& painter, const QRect& area, Draw draw) {
    constexpr int kTile = 64;
    for (int y = area.top(); y <= area.bottom(); y += kTile) {
        for (int x = area.left(); x <= area.right(); x += kTile) {
            painter.save();
            painter.setClipRect(QRect(x, y, kTile, kTile), Qt::IntersectClip);
            draw();
            painter.restore();
        }
    }
}

// The platform's style, with two things drawn without reading image files,
// since reading the first image makes Qt load every image-format plugin:
// the overflow buttons of toolbars and menu bars read their chevron only when
// a bar is narrow enough to show it (every such bar asks for that icon as it
// is built), and Fusion's group-box frame, which it draws from an image, is
// drawn with lines of the same look. A main window's toolbar is drawn in
// tiles (see above). Disabled menu items can be highlighted, as on the old
// platform, so that their prompts show in the status bar.
class ToolkitStyle : public QProxyStyle {
  public:
    explicit ToolkitStyle(QStyle* platform)
        : QProxyStyle(platform),
          fusion_(platform &&
                  platform->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameGroupBox && fusion_ && option && painter) {
            DrawFusionGroupBoxFrame(*this, *option, *painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ToolBar && fusion_ && option && painter) {
            DrawInSmallTiles(*painter, option->rect,
                             [&] { QProxyStyle::drawControl(element, option, painter, widget); });
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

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

  private:
    bool fusion_;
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

QString InstalledFace(const QString& face) {
    SubstituteMissingFaces();
    if (QFontDatabase::families().contains(face, Qt::CaseInsensitive)) return face;
    const QStringList substitutes = QFont::substitutes(face);
    return substitutes.isEmpty() ? face : substitutes.first();
}

void InitializeToolkit() {
    if (!dynamic_cast<ToolkitStyle*>(QApplication::style()))
        QApplication::setStyle(
            new ToolkitStyle(QStyleFactory::create(QApplication::style()->name())));
    // The dialogs ask for the old system face; the main window, its menus
    // and bars keep the platform's font size but take the same face, so that
    // one font serves the whole program instead of two being loaded.
    QFont font = QApplication::font();
    font.setFamily(InstalledFace(SystemFace()));
    QApplication::setFont(font);
}

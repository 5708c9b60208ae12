#include "framework/toolkit.h"

#include <algorithm>

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include "suite/deferred_icon.h"
#include "suite/installed_face.h"

namespace {

// Qt's raster engine hands every batch of 96 or more spans of a shape to its
// thread pool and waits for it. An anti-aliased outline some 40 rows high, or
// a line along a window-wide bar (one span per pixel), makes such batches:
// starting threads and waiting for them costs far more than drawing a few
// thousand pixels, on one core above all. Such shapes are therefore drawn in
// pieces of `piece` that each stay below that batch; every pixel is covered
// as it is in one piece, the clip only chooses which piece writes it.
template <class Draw>
void DrawInPieces(QPainter& painter, const QRect& area, QSize piece, Draw draw) {
    for (int y = area.top(); y <= area.bottom(); y += piece.height()) {
        for (int x = area.left(); x <= area.right(); x += piece.width()) {
            painter.save();
            painter.setClipRect(QRect(QPoint(x, y), piece), Qt::IntersectClip);
            draw();
            painter.restore();
        }
    }
}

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
    // Bands of whole rows (see DrawInPieces).
    const QRect frame = outline.toAlignedRect();
    DrawInPieces(painter, frame, QSize(frame.width(), 24), [&] {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillRect(outline.adjusted(0.5, 0.5, -0.5, -0.5), QColor(0, 0, 0, 3));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QColor(0x75, 0x75, 0x75, 0x32));
        painter.drawRoundedRect(outline, 1, 1);
        painter.setPen(QColor(0, 0, 0, 4));
        painter.drawRect(outline.adjusted(1, 1, -1, -1));
    });
}

// The platform's style, with two things drawn without reading image files,
// since reading the first image makes Qt load every image-format plugin:
// the overflow buttons of toolbars and menu bars read their chevron only when
// a bar is narrow enough to show it (every such bar asks for that icon as it
// is built), and Fusion's group-box frame, which it draws from an image, is
// drawn with lines of the same look. A main window's toolbar is drawn in
// tiles (see DrawInPieces). Disabled menu items can be highlighted, as on the old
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
            // Fusion's gradient bar has lines along its edges: tiles (see DrawInPieces).
            DrawInPieces(*painter, option->rect, QSize(64, 64),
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
            // Made from the base style when first drawn or measured (it is a
            // PNG): most bars never show it.
            QPointer<QStyle> style = baseStyle();
            QPointer<const QWidget> asker = widget;
            const bool hasOption = option != nullptr;
            const QStyleOption copy = option ? *option : QStyleOption();
            return suite::DeferredIcon([style, which, hasOption, copy, asker] {
                return style ? style->standardIcon(which, hasOption ? &copy : nullptr, asker)
                             : QIcon();
            });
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
    return suite::InstalledFace(face);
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

#include "framework/toolkit.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include "framework/paintpieces.h"
#include "suite/deferred_icon.h"
#include "suite/installed_face.h"

namespace {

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

// What termavik's start dialog costs in plain Qt: a bare QDialog with the
// same buttons, radio buttons, group boxes, labels and edit boxes, texts,
// font, positions and sizes, laid out from the same template and filled from
// the same exchange table and defaults, with none of the class-library layer
// (no document, view, main window or dialog object). Its style is the
// platform's, with the group-box frame drawn in lines, in bands of rows, as
// termavik's style draws it (Fusion's own reads an image, which loads every
// image-format plug-in, and its tall outline goes to the raster engine's
// thread pool). Not run by scripts/bench-startup.py; it tells, run by hand
// with the probe (FIRST_PAINT_PROBE=first) under callgrind or perf, how much
// of termavik's way to its dialog the dialog's contents alone take.
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOption>

#include "core/sourcedata.h"
#include "framework/paintpieces.h"
#include "rules/dialogscale.h"
#include "rules/textrules.h"
#include "suite/installed_face.h"
#include "tables/sourcedataexchange.h"
#include "tables/sourcedatatemplate.h"

namespace {

QString Text(const char* utf8) {
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

// Fusion's group-box frame in lines of its look, drawn as termavik's style
// draws it (framework/paintpieces.h): the same pixels.
class FrameStyle : public QProxyStyle {
  public:
    explicit FrameStyle(const QString& platform)
        : QProxyStyle(platform),
          fusion_(platform.compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox || !fusion_ || !option || !painter) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        DrawFusionGroupBoxFrame(*this, *option, *painter, widget);
    }

  private:
    bool fusion_;
};

// The installed face for the template's old system face, as termavik asks.
QString Face(const char* face) {
    const QString named = Text(face);
    if (QFont::substitutes(named).isEmpty())
        QFont::insertSubstitution(named, QStringLiteral("Liberation Sans"));
    return suite::InstalledFace(named);
}

QRect Place(const DialogBaseUnits& units, int x, int y, int cx, int cy) {
    const DialogPixels p = ScaleDialogRect(units, x, y, cx, cy);
    return {p.x, p.y, p.width, p.height};
}

QWidget* Control(const DialogControl& c, QDialog& dialog, QButtonGroup*& group) {
    switch (c.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton: {
            auto* button = new QPushButton(Text(c.text), &dialog);
            button->setDefault(c.kind == ControlKind::DefPushButton);
            return button;
        }
        case ControlKind::AutoRadioButton: {
            auto* button = new QRadioButton(Text(c.text), &dialog);
            if (!group || (c.style & CS_GROUP)) group = new QButtonGroup(&dialog);
            group->addButton(button, c.id);
            return button;
        }
        case ControlKind::GroupBox: {
            auto* box = new QGroupBox(Text(c.text), &dialog);
            box->setAttribute(Qt::WA_TransparentForMouseEvents);
            return box;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(Text(c.text), &dialog);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setTextFormat(Qt::PlainText);
            return label;
        }
        case ControlKind::Edit:
        case ControlKind::Icon:
            break;
    }
    return new QLineEdit(&dialog);
}

// The defaults, written into the controls as the exchange table says.
void Fill(QDialog& dialog, const QList<QButtonGroup*>& groups) {
    const termavik::SourceData record = termavik::DefaultSourceData();
    for (const ExchangeStep& step : SourceDataExchange()) {
        if (step.kind == ExchangeKind::Radio) {
            for (QButtonGroup* group : groups) {
                if (!group->button(step.id)) continue;
                if (QAbstractButton* chosen = group->buttons().value(record.*step.whole))
                    chosen->setChecked(true);
            }
            continue;
        }
        auto* edit = dialog.findChild<QLineEdit*>(QString::number(step.id));
        if (!edit) continue;
        edit->setText(step.kind == ExchangeKind::Number
                          ? QString::fromStdString(FormatGeneral(record.*step.number))
                          : QString::number(record.*step.whole));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(new FrameStyle(QApplication::style()->name()));
    const DialogTemplate& tpl = SourceDataTemplate();
    const QString face = Face(tpl.fontFace);
    QFont appFont = QApplication::font();
    appFont.setFamily(face);
    QApplication::setFont(appFont);

    QDialog dialog;
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint);
    dialog.setWindowTitle(Text(tpl.caption));
    QFont font(face);
    font.setPointSize(tpl.fontPointSize);
    dialog.setFont(font);
    const QFontMetrics metrics(font);
    const DialogBaseUnits units = BaseUnitsFrom(
        metrics.horizontalAdvance(QString::fromLatin1(kAverageWidthSample)), metrics.height());

    QButtonGroup* group = nullptr;
    QList<QButtonGroup*> groups;
    QPushButton* accept = nullptr;
    for (const DialogControl& c : tpl.controls) {
        QWidget* w = Control(c, dialog, group);
        if (c.kind != ControlKind::AutoRadioButton)
            group = nullptr;
        else if (!groups.contains(group))
            groups.append(group);
        if (c.id != kNoControlId) w->setObjectName(QString::number(c.id));
        w->setGeometry(Place(units, c.x, c.y, c.cx, c.cy));
        if (c.id == IDOK) accept = static_cast<QPushButton*>(w);
        if (c.id == IDOK || c.id == IDCANCEL)
            QObject::connect(static_cast<QPushButton*>(w), &QPushButton::clicked, &dialog,
                             c.id == IDOK ? &QDialog::accept : &QDialog::reject);
    }
    dialog.setFixedSize(Place(units, 0, 0, tpl.cx, tpl.cy).size());
    Fill(dialog, groups);
    if (accept) accept->setFocus(Qt::TabFocusReason);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = dialog.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog.move(frame.topLeft());
    }
    dialog.exec();
    return 0;
}

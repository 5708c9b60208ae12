// termavik's yardsticks for start-up, which scripts/bench-startup.py runs side
// by side with the program itself:
//   window             a Qt main window with an empty central widget;
//   label              a Qt main window showing one label, in the face termavik
//                      draws its texts in (a window that shows no text loads
//                      no font, and fonts are most of a start-up);
//   dialog-then-window a dialog with one label and an OK button, then, once
//                      it is accepted, the main window with a label, as
//                      termavik's start-up goes;
//   dialog-then-frame  the same dialog, then a main window of the kind
//                      termavik's is, each part made the plain Qt way: a menu
//                      bar of four menus with their items, a toolbar of
//                      eight small pictures in four groups, a status bar with
//                      a message and three sunken panes, and the nine lines
//                      of results in the middle.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOption>
#include <QToolBar>
#include <QVBoxLayout>

#include "framework/paintpieces.h"

#include <cstring>

namespace {

QMainWindow* MainWindow(bool withLabel) {
    auto* window = new QMainWindow;
    window->setCentralWidget(withLabel ? new QLabel(QStringLiteral("Sкс = 0.140000"))
                                       : new QWidget);
    window->resize(640, 480);
    return window;
}

// The four menus, each item after its menu's title; nullptr is a line.
constexpr const char* kMenus[][11] = {
    {"&File", "&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", nullptr,
     "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", nullptr, "E&xit"},
    {"&Edit", "&Undo\tCtrl+Z", nullptr, "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"},
    {"&View", "&Toolbar", "&Status Bar"},
    {"&Help", "&About termavik..."},
};
constexpr int kMenuItems[] = {10, 5, 2, 1};

void AddMenus(QMainWindow& window) {
    for (int m = 0; m < 4; ++m) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(kMenus[m][0]));
        for (int i = 1; i <= kMenuItems[m]; ++i) {
            if (const char* item = kMenus[m][i])
                menu->addAction(QString::fromUtf8(item));
            else
                menu->addSeparator();
        }
    }
}

// Two costs of plain Qt that termavik's style avoids and a floor need not
// pay either. A toolbar asks the style for the picture of its overflow button
// as it is built, and reading that picture (a file) makes Qt load every
// image-format plug-in; the button shows only on a bar too narrow for its
// buttons, which this one never is, so the picture is left out. And Fusion's
// toolbar lines reach the raster engine as one span per pixel, which it hands
// to its thread pool in batches of 96: the bar is drawn in tiles of 64 pixels,
// as termavik's is, with the same pixels.
class FloorStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(which, option, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_ToolBar || !option || !painter) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        DrawInPieces(*painter, option->rect, QSize(64, 64),
                     [&] { QProxyStyle::drawControl(element, option, painter, widget); });
    }
};

// Pictures of 16 x 15 pixels in groups of 3, 3, 1 and 1, as termavik's are.
void AddToolBar(QMainWindow& window) {
    QToolBar* bar = window.addToolBar(QStringLiteral("Standard"));
    bar->setIconSize(QSize(16, 15));
    QImage image(16, 15, QImage::Format_ARGB32_Premultiplied);
    int picture = 0;
    for (int group : {3, 3, 1, 1}) {
        if (picture > 0) bar->addSeparator();
        for (int i = 0; i < group; ++i, ++picture) {
            image.fill(QColor::fromHsv(45 * picture, 200, 160));
            bar->addAction(QIcon(QPixmap::fromImage(image)), QString());
        }
    }
}

void AddStatusBar(QMainWindow& window) {
    QStatusBar* bar = window.statusBar();
    bar->addWidget(new QLabel(QStringLiteral("Ready")), 1);
    for (const char* text : {"CAP", "NUM", "SCRL"}) {
        auto* pane = new QLabel;
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QString::fromUtf8(text)) + 8);
        bar->addPermanentWidget(pane);
    }
}

// The nine lines of results, drawn where termavik draws them, on the base
// colour inside a panel.
class Results : public QFrame {
  public:
    Results() {
        setFrameShape(QFrame::StyledPanel);
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        static constexpr const char* kLines[] = {
            "Sкс = 0.140000",  "lz = 3.310000",      "Sз = 2.026000",
            "Sкв = 0.230496",  "СИГМАкс = 1.120000", "tз = 20.000000",
            "tm1 = 20.000000", "tm2 = 20.000000",    "БЕТА 1,2 = 0.003413"};
        QPainter painter(this);
        const int ascent = painter.fontMetrics().ascent();
        for (int i = 0; i < 9; ++i)
            painter.drawText(QPoint(10, 10 + 20 * i + ascent), QString::fromUtf8(kLines[i]));
    }
};

QMainWindow* Frame() {
    auto* window = new QMainWindow;
    AddMenus(*window);
    AddToolBar(*window);
    AddStatusBar(*window);
    auto* results = new Results;
    window->setCentralWidget(results);
    window->resize(640, 480);
    return window;
}

void RunDialog() {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Исходные данные")));
    // A plain push button, as termavik's are: a button box would give its OK
    // button the style's standard icon, which under X reads a PNG and so
    // loads every image-format plug-in, a cost termavik does not pay.
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
    dialog.resize(500, 380);
    dialog.exec();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "window";
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Liberation Sans"));
    QApplication::setFont(font);
    const bool frame = std::strcmp(mode, "dialog-then-frame") == 0;
    if (frame) QApplication::setStyle(new FloorStyle(QApplication::style()->name()));
    if (frame || std::strcmp(mode, "dialog-then-window") == 0) RunDialog();
    QMainWindow* window = frame ? Frame() : MainWindow(std::strcmp(mode, "window") != 0);
    window->show();
    return QApplication::exec();
}

// What vibrosel's window costs in plain Qt: a bare window of its size with
// the same menu bar, panel, labels and edit boxes, texts and fonts, laid out
// from the same table, with none of the form layer (no main window, palette,
// style or icon). Not run by scripts/bench-startup.py; it tells, run by hand
// with the probe (FIRST_PAINT_PROBE=first) under callgrind or perf, how much
// of vibrosel's start-up its contents alone take.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QWidget>

#include "form1/table.h"

namespace {

QFont FontOf(const form1::Font& font) {
    const bool serif = QString::fromUtf8(font.family) == "Times New Roman";
    QFont qfont(serif ? "Liberation Serif" : "Liberation Sans");
    qfont.setPixelSize(font.pixelHeight);
    qfont.setBold(font.bold);
    return qfont;
}

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare");
    window.resize(606, 427);
    window.setFont(FontOf(*form1::MainWindow().font));
    auto* bar = new QMenuBar(&window);
    QFont menuFont("Liberation Sans");
    menuFont.setPixelSize(11);
    bar->setFont(menuFont);
    bar->addMenu(Text(form1::ActionMenu().caption));
    bar->addAction(Text(form1::ExitCommand().caption));
    bar->setGeometry(0, 0, 606, 20);
    auto* client = new QWidget(&window);
    client->setGeometry(0, 20, 606, 407);
    const form1::PanelRow& panel = form1::HeadingPanel();
    auto* heading = new QLabel(Text(panel.caption), client);
    heading->setFont(FontOf(*panel.font));
    heading->setFrameStyle(QFrame::Panel | QFrame::Raised);
    heading->setAlignment(Qt::AlignCenter);
    heading->setGeometry(panel.bounds.left, panel.bounds.top, panel.bounds.width,
                         panel.bounds.height);
    for (auto rows : {form1::InputLabels(), form1::ResultLabels()}) {
        for (const form1::LabelRow& row : rows) {
            auto* label = new QLabel(Text(row.caption), client);
            if (row.font) label->setFont(FontOf(*row.font));
            label->move(row.bounds.left, row.bounds.top);
            label->adjustSize();
        }
    }
    const std::string separator = QLocale().decimalPoint().toStdString();
    for (const form1::EditRow& row : form1::Edits()) {
        auto* edit = new QLineEdit(client);
        if (row.font) edit->setFont(FontOf(*row.font));
        edit->setText(QString::fromStdString(form1::Regional(row.text, separator)));
        edit->setGeometry(row.bounds.left, row.bounds.top, row.bounds.width, row.bounds.height);
    }
    window.show();
    return QApplication::exec();
}

// What the desktop's input dialog does with the browser page's cases
// (termavik/web/tests/cases.json): for each case, the texts and selections
// are put into "Исходные данные" as the view opens it, then "Расчет" is
// pressed; every message that comes up is kept with the field that then has
// the focus and its selected text, and with "fix" the refused field gets its
// default text back before the next press. An accepted dialog gives the lines
// the view draws. Also the dialog's geometry and the box's title. The page's
// browser test compares the page with this.
//
//   termavik.answers CASES.json   (JSON on standard output)
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <string_view>

#include "app/sourcedatadlg.h"
#include "core/drawresults.h"
#include "framework/toolkit.h"

namespace {

struct LineCollector {
    QJsonArray lines;
    bool TextOut(int x, int y, std::string_view text) {
        lines.append(QJsonObject{
            {"x", x},
            {"y", y},
            {"text", QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))}});
        return true;
    }
};

QWidget* Item(QDialog& w, const QString& id) {
    return w.findChild<QWidget*>(id, Qt::FindDirectChildrenOnly);
}

// Presses Enter on "Расчет"; the message that comes up, if any, is answered
// and described with its title.
QJsonValue Press(QDialog& w) {
    QJsonValue seen = QJsonValue::Null;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = QJsonObject{{"title", box->windowTitle()}, {"message", box->text()}};
            box->accept();
        }
    });
    Item(w, "1")->setFocus();
    QTest::keyClick(Item(w, "1"), Qt::Key_Return);
    return seen;
}

QJsonObject Geometry(QDialog& w) {
    QJsonObject geometry{{"size", QJsonArray{w.width(), w.height()}}};
    for (QWidget* c : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->objectName().isEmpty()) continue;
        const QRect r = c->geometry();
        geometry[c->objectName()] = QJsonArray{r.x(), r.y(), r.width(), r.height()};
    }
    return geometry;
}

// The controls the Tab key visits from the first tab stop, once round.
QJsonArray TabOrder(QDialog& w) {
    QJsonArray order;
    for (int k = 0; k < 24; ++k) {
        QWidget* focused = w.focusWidget();
        order.append(focused ? focused->objectName() : QString());
        QTest::keyClick(focused ? focused : &w, Qt::Key_Tab);
    }
    return order;
}

QJsonObject RunCase(const QJsonObject& c, QJsonObject* geometry) {
    CSourceDataDlg dlg;
    dlg.Record() = termavik::DefaultSourceData();
    QJsonArray presses;
    QTimer::singleShot(0, [&] {
        QDialog& w = *dlg.Window();
        if (geometry) {
            *geometry = Geometry(w);
            (*geometry)["tabOrder"] = TabOrder(w);
            Item(w, "1")->setFocus();
        }
        QMap<QString, QString> defaults;
        const QJsonObject texts = c["texts"].toObject();
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            auto* edit = qobject_cast<QLineEdit*>(Item(w, it.key()));
            defaults[it.key()] = edit->text();
            edit->setText(it.value().toString());
        }
        const QJsonObject radios = c["radios"].toObject();
        for (auto it = radios.begin(); it != radios.end(); ++it) {
            const int id = it.key().toInt() + it.value().toInt();
            qobject_cast<QAbstractButton*>(Item(w, QString::number(id)))->click();
        }
        for (int attempt = 0; attempt < 30 && dlg.Window(); ++attempt) {
            const QJsonValue box = Press(w);
            if (box.isNull()) break;
            auto* focused = qobject_cast<QLineEdit*>(w.focusWidget());
            QJsonObject press = box.toObject();
            press["focus"] = focused ? focused->objectName() : QString();
            press["selected"] = focused ? focused->selectedText() : QString();
            presses.append(press);
            if (!c["fix"].toBool() || !focused) {
                dlg.EndDialog(IDCANCEL);
                break;
            }
            focused->setText(defaults.value(focused->objectName()));
        }
    });
    const int result = dlg.DoModal();
    LineCollector collector;
    if (result == IDOK) DrawResults(dlg.Record(), collector);
    return QJsonObject{
        {"name", c["name"]}, {"presses", presses}, {"result", result}, {"lines", collector.lines}};
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    InitializeToolkit();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CASES.json\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 2;
    }
    const QJsonArray cases = QJsonDocument::fromJson(file.readAll()).object()["cases"].toArray();
    QJsonArray answers;
    QJsonObject geometry;
    for (const QJsonValue& c : cases)
        answers.append(RunCase(c.toObject(), geometry.isEmpty() ? &geometry : nullptr));
    const QJsonObject result{{"cases", answers}, {"geometry", geometry}};
    const QByteArray json = QJsonDocument(result).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    return 0;
}

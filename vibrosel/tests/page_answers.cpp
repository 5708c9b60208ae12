// What the desktop window shows for the browser page's cases
// (vibrosel/web/tests/cases.json), under the current locale: for every case
// of the given page language, after each run of "Расчет", the nine result
// labels and the box that came up, if any; and the window's geometry, its
// Tab order and what "Инфо" shows. The page's browser test compares the page
// with this, so that both show the same for the same texts. With TEXTS (a
// catalogue's language, "en"), the window speaks that language, as the
// program does when the locale's messages choose it; without, its own texts.
// With --widths, only the widths of the nine result labels after each run,
// which follow their texts as the labels measure them.
//
//   vibrosel.answers [--widths] CASES.json LANGUAGE [TEXTS]   (JSON on standard output)
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <cstdio>

#include "app/unit1.h"
#include "form1/table.h"
#include "forms/form.h"
#include "forms/regional.h"
#include "suite/qt_language.h"
#include "tests/support/box_answerer.h"

namespace {

QJsonValue Box(const vibrosel_test::BoxSeen& box) {
    if (!box.shown) return QJsonValue::Null;
    return QJsonObject{{"kind", box.icon == QMessageBox::NoIcon ? "notice" : "error"},
                       {"title", box.title},
                       {"text", box.text}};
}

QJsonObject Labels(TForm1& form) {
    QJsonObject labels;
    for (const form1::LabelRow& row : form1::ResultLabels())
        if (row.result) labels[row.name] = form.findChild<QLabel*>(row.name)->text();
    return labels;
}

QJsonObject Run(TForm1& form, const QJsonObject& texts) {
    for (auto it = texts.begin(); it != texts.end(); ++it)
        form.findChild<QLineEdit*>(it.key())->setText(it.value().toString());
    QJsonObject labelsWhileShown;
    const vibrosel_test::BoxSeen box =
        vibrosel_test::TriggerAndAnswer(form.N2, [&] { labelsWhileShown = Labels(form); });
    return QJsonObject{{"box", Box(box)},
                       {"labels", Labels(form)},
                       {"labelsWhileBoxShown",
                        box.shown ? QJsonValue(labelsWhileShown) : QJsonValue(QJsonValue::Null)}};
}

// The result labels' widths, as each sizes itself to its text.
QJsonObject Widths(TForm1& form) {
    QJsonObject widths;
    for (const form1::LabelRow& row : form1::ResultLabels())
        if (row.result) widths[row.name] = form.findChild<QLabel*>(row.name)->width();
    return widths;
}

// Where each control stands in the client area: left, top, width, height
// (a label's width follows its text).
QJsonObject Geometry(TForm1& form) {
    QJsonObject geometry;
    for (QWidget* w : form.Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = w->geometry();
        geometry[w->objectName()] = QJsonArray{r.x(), r.y(), r.width(), r.height()};
    }
    return geometry;
}

QJsonArray TabOrder(TForm1& form) {
    QJsonArray order;
    QWidget* first = form.Edit1;
    QWidget* w = first;
    do {
        if (qobject_cast<QLineEdit*>(w)) order.append(w->objectName());
        w = w->nextInFocusChain();
    } while (w && w != first);
    return order;
}

void Print(const QJsonObject& result) {
    const QByteArray json = QJsonDocument(result).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    forms::InitializeToolkit();
    const bool widthsOnly = argc > 1 && QByteArray(argv[1]) == "--widths";
    if (widthsOnly) {
        --argc;
        ++argv;
    }
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s [--widths] CASES.json LANGUAGE [TEXTS]\n", argv[0]);
        return 2;
    }
    const QString texts = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    if (!texts.isEmpty() &&
        !suite::InstallTranslations(QStringLiteral("vibrosel"), texts.toStdString())) {
        std::fprintf(stderr, "%s: no catalogue for %s\n", argv[0], argv[3]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 2;
    }
    const QString language = QString::fromLocal8Bit(argv[2]);
    const QJsonArray cases = QJsonDocument::fromJson(file.readAll()).object()["cases"].toArray();

    QJsonArray answers;
    for (const QJsonValue& value : cases) {
        const QJsonObject c = value.toObject();
        if (c["language"].toString() != language) continue;
        TForm1 form;
        form.show();
        QJsonArray runs;
        for (const QJsonValue& run : c["runs"].toArray()) {
            const QJsonObject answer = Run(form, run.toObject());
            runs.append(widthsOnly ? QJsonValue(Widths(form)) : QJsonValue(answer));
        }
        answers.append(QJsonObject{{"name", c["name"]}, {"runs", runs}});
    }
    if (widthsOnly) {
        QJsonObject result{{"language", language}, {"cases", answers}};
        if (!texts.isEmpty()) result["texts"] = texts;
        Print(result);
        return 0;
    }
    TForm1 form;
    form.show();
    QJsonObject result{
        {"language", language},       {"separator", forms::DecimalSeparator()},
        {"cases", answers},           {"geometry", Geometry(form)},
        {"tabOrder", TabOrder(form)}, {"info", Box(vibrosel_test::TriggerAndAnswer(form.N3))},
    };
    if (!texts.isEmpty()) result["texts"] = texts;
    Print(result);
    return 0;
}

// The window in the language the environment chooses, set up as the program
// sets itself up: English (under an English locale, and with LANGUAGE=en
// under a Russian one, which keeps the comma), the pseudo-language qps, and
// the described Russian texts. Every text is measured against the room its
// control has, in the control's own font; in qps every text the window
// shows must carry the pseudo-language's markers.
#include <gtest/gtest.h>

#include <suite/version.h>
#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <string>

#include "app/unit1.h"
#include "form1/table.h"
#include "forms/form.h"
#include "forms/regional.h"
#include "suite/qt_language.h"
#include "tests/support/box_answerer.h"
#include "tests/support/qstring_print.h"
#include "tests/support/worked_example.h"

namespace {

std::string language;  // as the program chose it at start

// The pseudo-language of the tests (i18n/tools/pseudo.py).
constexpr const char* kPseudo = "qps";

const char* const kResultNames[] = {"Label9",  "Label14", "Label17", "Label29", "Label33",
                                    "Label32", "Label36", "Label39", "Label42"};

// Texts given as a comma locale writes them, with the process locale's
// separator instead.
QStringList Local(QStringList commaTexts) {
    for (QString& text : commaTexts)
        text.replace(',', forms::DecimalSeparator());
    return commaTexts;
}

bool IsResult(const QWidget* w) {
    for (const char* name : kResultNames)
        if (w->objectName() == name) return true;
    return false;
}

const QRegularExpression kCyrillic("[\u0400-\u04FF]");

// Skips a case that is about another language than the one chosen.
#define ONLY_IN(which) \
    if (language != (which)) GTEST_SKIP() << "for the language \"" << (which) << "\""

class WindowLanguage : public testing::Test {
  protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    QLabel* Label(const char* name) { return form.findChild<QLabel*>(name); }
    QStringList Results() {
        QStringList texts;
        for (const char* name : kResultNames)
            texts << Label(name)->text();
        return texts;
    }

    // Every text the window shows or names for assistive tools, with where
    // it stands.
    std::vector<std::pair<QString, QString>> Texts() {
        std::vector<std::pair<QString, QString>> texts{{"caption", form.windowTitle()}};
        for (QLabel* label : form.Client()->findChildren<QLabel*>()) {
            texts.emplace_back(label->objectName(), label->text());
            if (!label->accessibleDescription().isEmpty())
                texts.emplace_back(label->objectName() + " description",
                                   label->accessibleDescription());
        }
        for (QLineEdit* edit : form.Client()->findChildren<QLineEdit*>())
            texts.emplace_back(edit->objectName() + " name", edit->accessibleName());
        for (QAction* action : form.menuBar()->actions())
            texts.emplace_back(action->objectName(), action->text());
        for (QAction* action : form.N1->actions())
            texts.emplace_back(action->objectName(), action->text());
        return texts;
    }

    vibrosel_test::BoxSeen Trigger(QAction* action) {
        return vibrosel_test::TriggerAndAnswer(action);
    }

    TForm1 form;
};

// ---- What does not fit ------------------------------------------------------

// Where a control's text is painted, in client coordinates: a label's text
// from its left edge (blanks at its end paint nothing), an edit box and the
// panel their whole rectangle.
QRect Painted(const QWidget* w) {
    if (auto* label = qobject_cast<const forms::TLabel*>(w)) {
        const QString text = label->text();
        qsizetype end = text.size();
        while (end > 0 && text[end - 1] == ' ')
            --end;
        return QRect(w->pos(),
                     QSize(QFontMetrics(w->font()).horizontalAdvance(text.left(end)), w->height()));
    }
    return w->geometry();
}

// Every text of the window that does not fit where it stands, as
// "control: why": a label whose text runs into another control or out of
// the window, the panel's caption wider than the panel, a menu-bar title
// cut off. The window's own layout is never changed to make room.
QStringList Overflows(TForm1& form) {
    QStringList found;
    QWidget* client = form.Client();
    const QList<QWidget*> controls = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : controls) {
        if (auto* panel = qobject_cast<forms::TPanel*>(w)) {
            const int room = panel->contentsRect().width();
            const int width = QFontMetrics(panel->font()).horizontalAdvance(panel->text());
            if (width > room)
                found << QString("%1: %2 px in %3").arg(w->objectName()).arg(width).arg(room);
            continue;
        }
        if (!qobject_cast<forms::TLabel*>(w)) continue;
        const QRect text = Painted(w);
        if (!client->rect().contains(text))
            found << QString("%1: ends at %2, out of the window")
                         .arg(w->objectName())
                         .arg(text.right() + 1);
        // A text runs into what stands to its right; what stands to its left
        // runs into it, and is named for that.
        for (QWidget* other : controls)
            if (other != w && Painted(other).left() > text.left() &&
                text.intersects(Painted(other)))
                found << QString("%1: ends at %2, into %3 at %4")
                             .arg(w->objectName())
                             .arg(text.right() + 1)
                             .arg(other->objectName())
                             .arg(Painted(other).left());
    }
    QMenuBar* bar = form.menuBar();
    for (QAction* action : bar->actions()) {
        const QRect title = bar->actionGeometry(action);
        if (title.isEmpty() || title.right() >= bar->width())
            found << QString("%1: cut off the menu bar").arg(action->objectName());
    }
    return found;
}

// The controls whose pseudo-language texts are too wide for their room:
// each is about 40 % longer than the Russian and wrapped in markers, which
// a layout made for the Russian texts cannot hold everywhere. The check must
// name exactly these, and nothing else, to show that it measures.
const QStringList kTooWideInPseudo = {"Label1",  "Label13", "Label16", "Label2",  "Label22",
                                      "Label26", "Label28", "Label30", "Label31", "Label34",
                                      "Label35", "Label37", "Label38", "Label4",  "Label41",
                                      "Label43", "Label8",  "Panel1"};

QStringList Names(const QStringList& overflows) {
    QStringList names;
    for (const QString& overflow : overflows)
        names << overflow.section(':', 0, 0);
    names.removeDuplicates();
    names.sort();
    return names;
}

TEST_F(WindowLanguage, EveryTextFitsItsRoomInTheRealFonts) {
    for (const char* when : {"at start", "after the defaults"}) {
        SCOPED_TRACE(when);
        const QStringList overflows = Overflows(form);
        if (language == kPseudo) {
            EXPECT_EQ(Names(overflows), kTooWideInPseudo) << overflows.join("\n").toStdString();
        } else {
            EXPECT_EQ(overflows, QStringList()) << overflows.join("\n").toStdString();
        }
        EXPECT_FALSE(Trigger(form.N2).shown);
    }
}

// The check measures to the pixel: of two texts that differ by one narrow
// letter, the one that still fits the room before the next control is not
// reported, the one just too wide is, and nothing else changes.
TEST_F(WindowLanguage, AnOverflowIsReportedFromItsFirstPixel) {
    auto* to = static_cast<forms::TLabel*>(Label("Label4"));  // "до", in the 20 px before Edit2
    const int room = form.Edit2->x() - to->x();
    QString text;
    while (QFontMetrics(to->font()).horizontalAdvance(text + "i") <= room)
        text += "i";
    to->SetCaption(text);
    QStringList others = Names(Overflows(form));
    EXPECT_FALSE(others.contains("Label4"));
    to->SetCaption(text + "i");
    others << "Label4";
    others.sort();
    EXPECT_EQ(Names(Overflows(form)), others);
}

// ---- English ----------------------------------------------------------------

TEST_F(WindowLanguage, EnglishShowsNoCyrillicLetter) {
    ONLY_IN("en");
    EXPECT_EQ(form.windowTitle(), "Vibration isolation");
    EXPECT_EQ(form.N1->title(), "Action");
    EXPECT_EQ(form.N2->text(), "Calculate");
    EXPECT_EQ(form.N3->text(), "Info");
    EXPECT_EQ(form.N4->text(), "Exit");
    EXPECT_FALSE(Trigger(form.N2).shown);
    for (const auto& [where, text] : Texts())
        EXPECT_FALSE(text.contains(kCyrillic)) << where.toStdString() << ": " << text.toStdString();
    const vibrosel_test::BoxSeen info = Trigger(form.N3);
    EXPECT_FALSE(info.text.contains(kCyrillic)) << info.text.toStdString();
}

// The worked example in English: the same figures in the locale's
// separator (a comma with LANGUAGE=en under a Russian locale), forces in
// newtons, amplitudes in metres; the symbols as the glossary gives them.
TEST_F(WindowLanguage, EnglishDefaultsGiveTheWorkedExample) {
    ONLY_IN("en");
    EXPECT_EQ(form.Edit6->text(), Local({"32,3"})[0]);
    EXPECT_FALSE(Trigger(form.N2).shown);
    EXPECT_EQ(Results(), Local({"61,25 N", "55,5556 N", "69,4445 N", "2,622", "0,5609", "43,91 %",
                                "0,0028 m", "0,0016 m", "5,8009"}));
    EXPECT_EQ(Label("Label31")->text(), "E = ");
    EXPECT_EQ(Label("Label38")->text(), "Zv = ");
    EXPECT_EQ(Label("Label41")->text(), "nv =");
    const char* symbols[] = {"Pa", "P1 = P2", "P3 = P4", "v", "n", "E", "Za", "Zv", "nv"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Label(kResultNames[i])->accessibleDescription(), symbols[i]);
    EXPECT_EQ(form.Edit1->accessibleName(), "Unit mass");
}

// A failure's message is the same English text in every language; the
// results written before it are in English; the notice is translated.
TEST_F(WindowLanguage, EnglishFailureAndNotice) {
    ONLY_IN("en");
    form.Edit9->setText("0");
    const vibrosel_test::BoxSeen box = Trigger(form.N2);
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.text, "Floating point division by zero.");
    EXPECT_EQ(Results(),
              Local({"61,25 N", "55,5556 N", "69,4445 N", "0", "1", "0 %", "0", "0", "0"}));

    form.Edit9->setText("30");
    form.Edit6->setText(forms::DecimalSeparator() == "," ? "32.3" : "32,3");
    const vibrosel_test::BoxSeen rejected = Trigger(form.N2);
    EXPECT_EQ(
        rejected.text,
        QString("'\u2068%1\u2069' is not a valid floating point value.").arg(form.Edit6->text()));

    form.Edit1->clear();
    const vibrosel_test::BoxSeen notice = Trigger(form.N2);
    ASSERT_TRUE(notice.shown);
    EXPECT_EQ(notice.icon, QMessageBox::NoIcon);
    EXPECT_EQ(notice.text, "The fields must not be empty");
}

TEST_F(WindowLanguage, EnglishInfoTellsTheUnitsTheSeparatorAndTheVersion) {
    ONLY_IN("en");
    const vibrosel_test::BoxSeen box = Trigger(form.N3);
    ASSERT_TRUE(box.shown);
    const QString separator = forms::DecimalSeparator();
    for (const QString& part :
         {QString("(kg)"), QString("(kN/m)"), QString("(mm)"), QString("(Hz)"), QString("(N)"),
          QString("(%)"), QString("(m)"), "\u201C" + separator + "\u201D",
          "(for example, 32" + separator + "3)"})
        EXPECT_TRUE(box.text.contains(part)) << part.toStdString();
    EXPECT_TRUE(box.text.endsWith("\nVersion " SUITE_VERSION)) << box.text.toStdString();
}

// ---- The pseudo-language ----------------------------------------------------

// Each line of a text that went through the catalogue, marked.
bool Marked(const QString& text) {
    static const QRegularExpression marked("^ *\\[[^\\n]*~*\\] *$");
    for (const QString& line : text.split('\n'))
        if (!marked.match(line).hasMatch()) return false;
    return true;
}

TEST_F(WindowLanguage, PseudoLanguageMarksEveryTextTheWindowShows) {
    ONLY_IN(kPseudo);
    EXPECT_FALSE(Trigger(form.N2).shown);
    for (const auto& [where, text] : Texts()) {
        SCOPED_TRACE(where.toStdString());
        QWidget* label = form.findChild<QLabel*>(where);
        if (label && IsResult(label)) {
            // A figure, and its unit through the catalogue where it has one.
            static const QRegularExpression result("^[-0-9.,]+( \\[\\S+\\])?$");
            EXPECT_TRUE(result.match(text).hasMatch()) << text.toStdString();
        } else {
            EXPECT_TRUE(Marked(text)) << text.toStdString();
        }
    }
    EXPECT_TRUE(Marked(Trigger(form.N3).text));
    form.Edit1->clear();
    EXPECT_TRUE(Marked(Trigger(form.N2).text));
    // The failures' messages stay the toolkit's own.
    form.Edit1->setText("25");
    form.Edit9->setText("0");
    EXPECT_EQ(Trigger(form.N2).text, "Floating point division by zero.");
}

// ---- The described texts ----------------------------------------------------

TEST_F(WindowLanguage, RussianIsTheTablesOwnTexts) {
    ONLY_IN("");
    EXPECT_EQ(form.windowTitle(), form1::MainWindow().caption);
    EXPECT_EQ(form.N2->text(), "Расчет");
    EXPECT_EQ(Label("Label31")->text(), "Э = ");
    EXPECT_FALSE(Trigger(form.N2).shown);
    EXPECT_EQ(Label("Label9")->text(), Local({"61,25 H"})[0]);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    language = suite::ChosenLanguage();
    suite::InstallTranslations(QStringLiteral("vibrosel"), language);
    forms::InitializeToolkit();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The window Form1 driven headless: controls found by their form names, menu
// commands triggered, notice and error boxes read and closed as they appear.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/unit1.h"
#include "forms/boxes.h"
#include "forms/form.h"
#include "forms/regional.h"
#include "tests/support/box_answerer.h"
#include "tests/support/worked_example.h"

namespace {

const char* const kResultNames[] = {"Label9",  "Label14", "Label17", "Label29", "Label33",
                                    "Label32", "Label36", "Label39", "Label42"};

struct BoxSeen {
    bool shown = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList labelsMeanwhile;  // result labels while the box was up
};

// Triggers a menu item of the form; a box that comes up is read and closed
// with OK, together with the result labels' texts while it was shown.
BoxSeen Trigger(TForm1& form, const char* item) {
    QAction* action = form.findChild<QAction*>(item);
    EXPECT_NE(action, nullptr) << item;
    if (!action) return {};
    QStringList meanwhile;
    vibrosel_test::BoxSeen box = vibrosel_test::TriggerAndAnswer(action, [&] {
        for (const char* name : kResultNames)
            meanwhile << form.findChild<QLabel*>(name)->text();
    });
    return {box.shown, box.title, box.text, box.icon, meanwhile};
}

class Window : public testing::Test {
  protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    forms::TLabel* Label(const char* name) {
        auto* label = form.findChild<forms::TLabel*>(name);
        EXPECT_NE(label, nullptr) << name;
        return label;
    }
    forms::TEdit* Edit(const char* name) {
        auto* edit = form.findChild<forms::TEdit*>(name);
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }
    QStringList Results() {
        QStringList texts;
        for (const char* name : kResultNames)
            texts << Label(name)->text();
        return texts;
    }

    BoxSeen Trigger(const char* item) { return ::Trigger(form, item); }

    TForm1 form;
};

const QStringList kDefaultResults = [] {
    QStringList texts;
    for (const std::string& text : vibrosel_test::kWorkedLabels)
        texts << QString::fromStdString(text);
    return texts;
}();
const QStringList kZeros(9, "0");

TEST_F(Window, StartsWithTheDefaultTextsAndZeroResults) {
    EXPECT_EQ(forms::DecimalSeparator(), ",");
    EXPECT_EQ(Results(), kZeros);
    const std::pair<const char*, const char*> edits[] = {
        {"Edit1", "25"}, {"Edit6", "32,3"}, {"Edit7", "150"}, {"Edit8", "120"},
        {"Edit9", "30"}, {"Edit11", "10"},  {"Edit2", "400"}};
    for (auto [name, text] : edits)
        EXPECT_EQ(Edit(name)->text(), QString::fromUtf8(text));
    EXPECT_EQ(form.windowTitle(), "Vibroizolation");
}

TEST_F(Window, CalculationWritesEveryResultAndRepeatsIdentically) {
    EXPECT_FALSE(Trigger("N2").shown);
    EXPECT_EQ(Results(), kDefaultResults);
    EXPECT_FALSE(Trigger("N2").shown);
    EXPECT_EQ(Results(), kDefaultResults);
    // A result label grows with its text, from its left edge.
    forms::TLabel* pa = Label("Label9");
    EXPECT_EQ(pa->pos(), QPoint(410, 72));
    EXPECT_EQ(pa->size(), pa->sizeHint());
    EXPECT_GT(pa->width(), pa->fontMetrics().horizontalAdvance("0"));
}

TEST_F(Window, UpperBoundOfTheRangeChangesNothing) {
    Edit("Edit2")->setText("abc");
    EXPECT_FALSE(Trigger("N2").shown);
    EXPECT_EQ(Results(), kDefaultResults);
}

struct FailureCase {
    const char* name;
    const char* edit;
    const char* text;
    QMessageBox::Icon icon;
    const char* message;
    QStringList written;  // result labels written before the box
    const char* restore;  // the edit's default text
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowFailure : public Window, public testing::WithParamInterface<FailureCase> {};

TEST_P(WindowFailure, ShowsItsBoxAndLeavesLaterLabelsAsTheyWere) {
    const FailureCase& c = GetParam();
    // Earlier results in every label show which ones the failed run replaced.
    const QStringList before = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int i = 0; i < 9; ++i)
        Label(kResultNames[i])->SetCaption(before[i]);
    Edit(c.edit)->setText(QString::fromUtf8(c.text));

    BoxSeen box = Trigger("N2");
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.title, "Vibrosel_window_test");  // the executable's name, capitalised
    EXPECT_EQ(box.icon, c.icon);
    EXPECT_EQ(box.text, QString::fromUtf8(c.message));
    QStringList expected = c.written + before.mid(c.written.size());
    EXPECT_EQ(box.labelsMeanwhile, expected);
    EXPECT_EQ(Results(), expected);
    // The window stays usable: the next run starts afresh.
    Edit(c.edit)->setText(c.restore);
    EXPECT_FALSE(Trigger("N2").shown);
    EXPECT_EQ(Results(), kDefaultResults);
}

const FailureCase kFailures[] = {
    {"mass_empty", "Edit1", "", QMessageBox::NoIcon, "Поля не дложны быть пустыми", {}, "25"},
    {"mass_blanks",
     "Edit1",
     " ",
     QMessageBox::Critical,
     "'\u2068 \u2069' is not a valid floating point value.",
     {},
     "25"},
    {"mass_text",
     "Edit1",
     "abc",
     QMessageBox::Critical,
     "'\u2068abc\u2069' is not a valid floating point value.",
     {},
     "25"},
    {"f_zero",
     "Edit9",
     "0",
     QMessageBox::Critical,
     "Floating point division by zero.",
     {"61,25 H", "55,5556 H", "69,4445 H", "0", "1", "0 %"},
     "30"},
    {"Kz_full_stop",
     "Edit6",
     "32.3",
     QMessageBox::Critical,
     "'\u206832.3\u2069' is not a valid floating point value.",
     {"61,25 H", "55,5556 H", "69,4445 H"},
     "32,3"},
    {"a_empty", "Edit11", "", QMessageBox::Critical,
     "'\u2068\u2069' is not a valid floating point value.", kDefaultResults.mid(0, 6), "10"},
};

INSTANTIATE_TEST_SUITE_P(Boxes, WindowFailure, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Window, ControlsKeepTheirFormNamesAndPlaces) {
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_EQ(form.pos(), QPoint(191, 107));
    QWidget* client = form.Client();
    EXPECT_EQ(client->size(), QSize(606, 407));
    auto* bar = form.findChild<QMenuBar*>("MainMenu1");
    ASSERT_NE(bar, nullptr);
    // The client area lies under the menu bar.
    EXPECT_EQ(client->mapTo(&form, QPoint(0, 0)), QPoint(0, bar->height()));
    EXPECT_EQ(form.size(), QSize(606, 407 + bar->height()));

    struct Place {
        const char* name;
        QRect rect;
    };
    const Place fixed[] = {{"Panel1", {0, 0, 597, 41}},    {"Edit1", {94, 80, 43, 25}},
                           {"Edit6", {95, 116, 42, 23}},   {"Edit9", {115, 250, 33, 23}},
                           {"Edit11", {116, 277, 33, 23}}, {"Edit2", {176, 277, 41, 23}}};
    for (const Place& p : fixed) {
        auto* w = form.findChild<QWidget*>(p.name);
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_EQ(w->parentWidget(), client) << p.name;
        EXPECT_EQ(w->geometry(), p.rect) << p.name;
    }
    // Labels keep their corner and take the size of their text, close to the
    // designed one since the fonts share the old ones' metrics.
    const Place labels[] = {{"Label1", {16, 50, 295, 17}},    {"Label11", {18, 120, 12, 13}},
                            {"Label22", {16, 280, 95, 15}},   {"Label43", {504, 235, 20, 15}},
                            {"Label34", {368, 268, 218, 15}}, {"Label42", {413, 369, 6, 15}}};
    for (const Place& p : labels) {
        forms::TLabel* label = Label(p.name);
        EXPECT_EQ(label->pos(), p.rect.topLeft()) << p.name;
        EXPECT_EQ(label->size(), label->sizeHint()) << p.name;
        EXPECT_NEAR(label->height(), p.rect.height(), 3) << p.name;
    }
    for (const char* name : {"N1", "N2", "N3", "N4"})
        EXPECT_NE(form.findChild<QAction*>(name), nullptr) << name;
    EXPECT_EQ(form.findChild<QMenu*>("N1")->title(), "Действие");
    EXPECT_EQ(form.findChild<QAction*>("N2")->text(), "Расчет");
    EXPECT_EQ(form.findChild<QAction*>("N3")->text(), "Инфо");
    EXPECT_EQ(form.findChild<QAction*>("N4")->text(), "Выход");
    EXPECT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(Label("Label38")->text(), "Zв = ");
    EXPECT_EQ(form.findChild<forms::TPanel*>("Panel1")->text(),
              "    Выбор амортизаторов для виброизоляции блока");
}

TEST_F(Window, WindowIsAFixedToolWindowInSilverAndTimes) {
    EXPECT_TRUE(form.windowFlags() & Qt::Tool);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(Label("Label9")->font().family(), "Times New Roman");
    EXPECT_EQ(Label("Label9")->font().pixelSize(), 13);
    EXPECT_TRUE(Edit("Edit1")->font().bold());
    EXPECT_EQ(Edit("Edit1")->font().pixelSize(), 15);
    EXPECT_EQ(Label("Label11")->font().family(), "MS Sans Serif");
    EXPECT_EQ(Edit("Edit1")->maxLength(), std::numeric_limits<int>::max());
}

TEST_F(Window, FocusStartsOnTheMassAndTabFollowsTheInputs) {
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QStringList order;
    for (int i = 0; i < 8; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        order << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(order, QStringList({"Edit1", "Edit6", "Edit7", "Edit8", "Edit9", "Edit11", "Edit2",
                                  "Edit1"}));
}

TEST_F(Window, TypedFiguresAreReadWhenCalculating) {
    forms::TEdit* mass = Edit("Edit1");
    mass->clear();
    QTest::keyClicks(mass, "100");
    EXPECT_FALSE(Trigger("N2").shown);
    EXPECT_EQ(Results(), QStringList({"245 H", "222,2222 H", "277,7778 H", "5,2441", "0,1542",
                                      "84,58 %", "0,0028 м", "0,0004 м", "1,4502"}));
}

TEST_F(Window, AssistiveToolsSeeCaptionsAndSymbols) {
    const std::pair<const char*, const char*> names[] = {
        {"Edit1", "Масса блока"}, {"Edit6", "Kz"}, {"Edit7", "Y1=Y2"},          {"Edit8", "Y3=Y4"},
        {"Edit9", "от"},          {"Edit2", "до"}, {"Edit11", "Виброускорение"}};
    for (auto [edit, name] : names)
        EXPECT_EQ(Edit(edit)->accessibleName(), name);
    const char* symbols[] = {"Pa", "P1 = P2", "P3 = P4", "v", "n", "Э", "Za", "Zв", "nв"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Label(kResultNames[i])->accessibleDescription(), symbols[i]);
        EXPECT_TRUE(Label(kResultNames[i])->accessibleName().isEmpty());
    }
}

TEST_F(Window, ExitClosesTheWindow) {
    EXPECT_FALSE(Trigger("N3").shown);  // "Инфо" does nothing
    EXPECT_TRUE(form.isVisible());
    Trigger("N4");
    EXPECT_FALSE(form.isVisible());
}

// In the event loop: the program runs until its window closes, and closing
// a box does not end it.
TEST(MainForm, RunsUntilItsWindowClosesNotUntilABoxCloses) {
    TForm1 form;
    form.Edit9->setText("0");
    bool boxShown = false, runningAfterBox = false;
    QTimer::singleShot(0, [&] {
        boxShown = Trigger(form, "N2").shown;
        QTimer::singleShot(50, [&] {
            runningAfterBox = form.isVisible();
            Trigger(form, "N4");
        });
    });
    QTimer::singleShot(20000, [] { QApplication::exit(2); });  // bounds a hang
    EXPECT_EQ(form.Run(), 0);
    EXPECT_TRUE(boxShown);
    EXPECT_TRUE(runningAfterBox);
}

TEST(ProgramTitle, IsTheExecutableNameCutAtItsFirstFullStopAndCapitalised) {
    EXPECT_EQ(forms::ProgramTitle("/usr/bin/vibrosel"), "Vibrosel");
    EXPECT_EQ(forms::ProgramTitle("/x/VIBROSEL.EXE"), "Vibrosel");
    EXPECT_EQ(forms::ProgramTitle("a.b.c"), "A");
}

// Run with a full stop as the regional separator (C or English locales).
TEST_F(Window, FullStopLocaleReadsAndWritesFullStops) {
    ASSERT_EQ(forms::DecimalSeparator(), ".");
    EXPECT_EQ(Edit("Edit6")->text(), "32,3");  // the stored default, whatever the locale
    BoxSeen box = Trigger("N2");
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.text, "'\u206832,3\u2069' is not a valid floating point value.");
    EXPECT_EQ(Results(),
              QStringList({"61.25 H", "55.5556 H", "69.4445 H", "0", "0", "0", "0", "0", "0"}));
    Edit("Edit6")->setText("32.3");
    EXPECT_FALSE(Trigger("N2").shown);
    EXPECT_EQ(Results().mid(3, 3), QStringList({"2.622", "0.5609", "43.91 %"}));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    forms::InitializeToolkit();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The window Form1 driven headless: controls found by their form names, menu
// commands triggered, notice and error boxes read and closed as they appear.
#include <gtest/gtest.h>

#include <suite/version.h>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>

#include "app/unit1.h"
#include "forms/boxes.h"
#include "forms/faces.h"
#include "forms/form.h"
#include "forms/regional.h"
#include "tests/support/box_answerer.h"
#include "tests/support/qstring_print.h"
#include "tests/support/worked_example.h"

// Readable failure messages for the colours compared below.
void PrintTo(const QColor& colour, std::ostream* os) {
    *os << colour.name().toStdString();
}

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

// Texts given as a comma locale writes them, with the process locale's
// separator instead.
QStringList Local(QStringList commaTexts) {
    for (QString& text : commaTexts)
        text.replace(',', forms::DecimalSeparator());
    return commaTexts;
}

// The worked example's label texts, in the process locale's separator.
const QStringList kDefaultResults = [] {
    QStringList texts;
    for (const std::string& text : vibrosel_test::kWorkedLabels)
        texts << QString::fromStdString(text);
    return Local(texts);
}();
const QStringList kZeros(9, "0");

// What a user sees in each kind of locale: the default texts and the results
// of "Расчет" on them in the locale's own separator, and a figure typed with
// the other separator rejected after the results that do not need it.
struct LocaleCase {
    const char* separator;
    const char* kz;
    QStringList results;
    const char* foreignKz;
    const char* message;
    QStringList written;
};

const LocaleCase kLocales[] = {
    {",",
     "32,3",
     {"61,25 H", "55,5556 H", "69,4445 H", "2,622", "0,5609", "43,91 %", "0,0028 м", "0,0016 м",
      "5,8009"},
     "32.3",
     "'\u206832.3\u2069' is not a valid floating point value.",
     {"61,25 H", "55,5556 H", "69,4445 H"}},
    {".",
     "32.3",
     {"61.25 H", "55.5556 H", "69.4445 H", "2.622", "0.5609", "43.91 %", "0.0028 м", "0.0016 м",
      "5.8009"},
     "32,3",
     "'\u206832,3\u2069' is not a valid floating point value.",
     {"61.25 H", "55.5556 H", "69.4445 H"}},
};

const LocaleCase* CurrentLocale() {
    for (const LocaleCase& c : kLocales)
        if (forms::DecimalSeparator() == c.separator) return &c;
    return nullptr;
}

TEST_F(Window, StartsWithTheDefaultTextsAndZeroResults) {
    const LocaleCase* locale = CurrentLocale();
    ASSERT_NE(locale, nullptr) << "run under C or ru_RU.UTF-8";
    EXPECT_EQ(Results(), kZeros);
    const std::pair<const char*, const char*> edits[] = {
        {"Edit1", "25"}, {"Edit6", locale->kz}, {"Edit7", "150"}, {"Edit8", "120"},
        {"Edit9", "30"}, {"Edit11", "10"},      {"Edit2", "400"}};
    for (auto [name, text] : edits)
        EXPECT_EQ(Edit(name)->text(), QString::fromUtf8(text));
    EXPECT_EQ(form.windowTitle(), "Vibroizolation");
}

TEST_F(Window, DefaultsCalculateInEveryLocaleAndTypedTextIsReadAsBefore) {
    const LocaleCase* locale = CurrentLocale();
    ASSERT_NE(locale, nullptr) << "run under C or ru_RU.UTF-8";
    EXPECT_FALSE(Trigger("N2").shown);
    EXPECT_EQ(Results(), locale->results);

    for (int i = 0; i < 9; ++i)
        Label(kResultNames[i])->SetCaption("0");
    Edit("Edit6")->setText(locale->foreignKz);
    BoxSeen box = Trigger("N2");
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.text, locale->message);
    EXPECT_EQ(Results(), locale->written + kZeros.mid(locale->written.size()));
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
    EXPECT_EQ(box.title, "vibrosel_window_test");  // the executable's name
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
    {"f_zero", "Edit9", "0", QMessageBox::Critical, "Floating point division by zero.",
     Local({"61,25 H", "55,5556 H", "69,4445 H", "0", "1", "0 %"}), "30"},
    {"a_empty", "Edit11", "", QMessageBox::Critical,
     "'\u2068\u2069' is not a valid floating point value.", kDefaultResults.mid(0, 6), "10"},
};

INSTANTIATE_TEST_SUITE_P(Boxes, WindowFailure, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Window, ControlsKeepTheirFormNamesAndPlaces) {
    EXPECT_EQ(form.objectName(), "Form1");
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
    // Times New Roman, or where it is not installed its metric twin: the face
    // drawn is the one that asking for Times New Roman itself gives.
    const QString times = QFontInfo(Label("Label9")->font()).family();
    EXPECT_TRUE(times == "Times New Roman" || times == "Liberation Serif") << times.toStdString();
    EXPECT_EQ(times, QFontInfo(QFont("Times New Roman")).family());
    EXPECT_EQ(Label("Label9")->font().pixelSize(), 13);
    EXPECT_TRUE(Edit("Edit1")->font().bold());
    EXPECT_EQ(Edit("Edit1")->font().pixelSize(), 15);
    EXPECT_EQ(QFontInfo(Edit("Edit1")->font()).family(), times);
    const QString sans = QFontInfo(Label("Label11")->font()).family();
    EXPECT_TRUE(sans == "MS Sans Serif" || sans == "Liberation Sans") << sans.toStdString();
    EXPECT_EQ(sans, QFontInfo(QFont("MS Sans Serif")).family());
    // The menu bar takes the system's menu font, as its drop-down menu does.
    const QFont barFont = form.findChild<QMenuBar*>("MainMenu1")->font();
    const QFont dropDownFont = form.findChild<QMenu*>("N1")->font();
    EXPECT_EQ(barFont.family(), dropDownFont.family());
    EXPECT_EQ(barFont.pixelSize(), dropDownFont.pixelSize());
    EXPECT_EQ(barFont.bold(), dropDownFont.bold());
    EXPECT_NE(barFont.family(), "Times New Roman");
    EXPECT_EQ(Edit("Edit1")->maxLength(), std::numeric_limits<int>::max());
}

// A face is asked for by its name where it is installed, and by its first
// substitute (the metric twin) where not; a face with neither stays named.
TEST(Faces, InstalledByNameElseTheTwin) {
    const QString installed = QFontDatabase::families().value(0);
    ASSERT_FALSE(installed.isEmpty());
    EXPECT_EQ(forms::InstalledFace(installed), installed);
    const QString missing = "Vibrosel Test Face That Is Not Installed";
    EXPECT_EQ(forms::InstalledFace(missing), missing);
    QFont::insertSubstitutions(missing, {"Another Missing Face", installed.toUpper()});
    EXPECT_EQ(forms::InstalledFace(missing), installed);
    QFont::removeSubstitutions(missing);
    const bool times = QFontDatabase::families().contains("Times New Roman");
    EXPECT_EQ(forms::InstalledFace("Times New Roman"),
              QString(times ? "Times New Roman" : "Liberation Serif"));
}

// A label measures its text as QLabel itself would, before and after a
// calculation and once its result has become selectable.
TEST_F(Window, LabelsMeasureTheirTextsAsQLabelDoes) {
    auto measuredAlike = [this](const char* when) {
        for (forms::TLabel* label : form.findChildren<forms::TLabel*>()) {
            EXPECT_EQ(label->sizeHint(), label->QLabel::sizeHint())
                << when << " " << label->objectName().toStdString();
            EXPECT_EQ(label->size(), label->sizeHint())
                << when << " " << label->objectName().toStdString();
        }
    };
    measuredAlike("at start");
    EXPECT_FALSE(Trigger("N2").shown);
    measuredAlike("after a calculation");
    forms::TLabel* pa = Label("Label9");
    QTest::mouseClick(pa, Qt::LeftButton);
    ASSERT_TRUE(pa->textInteractionFlags() & Qt::TextSelectableByMouse);
    Edit("Edit1")->setText("250");
    EXPECT_FALSE(Trigger("N2").shown);
    measuredAlike("once a result is selectable");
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

// A result is selected with the mouse (or, once clicked, with the keys) and
// copied with its unit, by Ctrl+C or by the label's context menu; no other
// label offers it.
TEST_F(Window, ResultsAreSelectedAndCopiedWithTheirUnits) {
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_FALSE(Trigger("N2").shown);
    QClipboard* clipboard = QApplication::clipboard();
    for (int i = 0; i < 9; ++i) {
        forms::TLabel* label = Label(kResultNames[i]);
        SCOPED_TRACE(kResultNames[i]);
        clipboard->setText("before");
        const int y = label->height() / 2;
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(0, y));
        QTest::mouseMove(label, QPoint(label->width() - 1, y));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 1, y));
        EXPECT_EQ(label->selectedText(), kDefaultResults[i]);
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text(), kDefaultResults[i]);
    }

    // From the context menu: nothing to copy before Select All, then the
    // whole text.
    forms::TLabel* amplitude = Label("Label36");
    clipboard->setText("before");
    QTest::mouseClick(amplitude, Qt::LeftButton);
    ASSERT_FALSE(amplitude->hasSelectedText());
    auto menuItem = [&](const char* name) -> QAction* {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1),
                                amplitude->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(amplitude, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return nullptr;
        menu->close();
        return menu->findChild<QAction*>(name);
    };
    QAction* copy = menuItem("edit-copy");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isEnabled());
    QAction* all = menuItem("select-all");
    ASSERT_NE(all, nullptr);
    all->trigger();
    copy = menuItem("edit-copy");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(clipboard->text(), kDefaultResults[6]);

    for (const char* name : {"Label8", "Label15", "Label38"}) {
        forms::TLabel* label = Label(name);
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_FALSE(label->textInteractionFlags() & Qt::TextSelectableByMouse) << name;
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus) << name;
    }
}

TEST_F(Window, TypedFiguresAreReadWhenCalculating) {
    forms::TEdit* mass = Edit("Edit1");
    mass->clear();
    QTest::keyClicks(mass, "100");
    EXPECT_FALSE(Trigger("N2").shown);
    EXPECT_EQ(Results(), Local({"245 H", "222,2222 H", "277,7778 H", "5,2441", "0,1542", "84,58 %",
                                "0,0028 м", "0,0004 м", "1,4502"}));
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

TEST(ProgramTitle, IsTheExecutableNameCutAtItsFirstFullStopWithLaterLettersLowered) {
    EXPECT_EQ(forms::ProgramTitle("/usr/bin/vibrosel"), "vibrosel");
    EXPECT_EQ(forms::ProgramTitle("/x/VIBROSEL.EXE"), "Vibrosel");
    EXPECT_EQ(forms::ProgramTitle("/x/vibroSEL"), "vibrosel");
    EXPECT_EQ(forms::ProgramTitle("a.b.c"), "a");
    EXPECT_EQ(forms::ProgramTitle("ВИБРО.exe"), "Вибро");
}

TEST_F(Window, InfoTellsWhatIsComputedInWhichUnitsAndSeparatorAndTheVersion) {
    BoxSeen box = Trigger("N3");
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.title, "vibrosel_window_test");  // captioned like the other boxes
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.labelsMeanwhile, kZeros);
    const QStringList lines = box.text.split('\n');
    EXPECT_GE(lines.size(), 3);
    EXPECT_LE(lines.size(), 8);
    const QString separator = "«" + forms::DecimalSeparator() + "»";
    for (QString part : {QString("амортизатор"), QString("(кг)"), QString("(мм)"), QString("(Гц)"),
                         QString("(Н)"), QString("(%)"), QString("(м)"), separator})
        EXPECT_TRUE(box.text.contains(part)) << part.toStdString();
    EXPECT_TRUE(lines.last().endsWith(SUITE_VERSION)) << lines.last().toStdString();
    EXPECT_EQ(Results(), kZeros);
    EXPECT_TRUE(form.isVisible());
}

// Keys that run "Расчет" from an edit box without typing into it. The menu
// shows the first; the item's text stays as it is.
TEST_F(Window, CalculationKeysWorkFromAnEditBoxWithoutTypingIntoIt) {
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QAction* calculate = form.findChild<QAction*>("N2");
    EXPECT_EQ(calculate->text(), "Расчет");
    EXPECT_EQ(calculate->shortcut(), QKeySequence(Qt::Key_F9));
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"F9", Qt::Key_F9, Qt::NoModifier},
                {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier},
                {"Ctrl+keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier}};
    for (const auto& k : keys) {
        for (const char* name : kResultNames)
            Label(name)->SetCaption("0");
        forms::TEdit* edit = Edit("Edit7");
        edit->setFocus();
        QTest::keyClick(edit, k.key, k.modifiers);
        EXPECT_EQ(Results(), kDefaultResults) << k.name;
        EXPECT_EQ(edit->text(), "150") << k.name;
    }
}

// How many pixels of a menu-bar title are painted in the highlight colour.
int HighlightedPixels(QMenuBar& bar, QAction* title) {
    const QImage image = bar.grab(bar.actionGeometry(title)).toImage();
    const QRgb highlight = bar.palette().color(QPalette::Highlight).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == highlight;
    return count;
}

// F10, as on the old desktop, and a lone Alt take the keyboard to the menu
// bar: "Действие" is highlighted but not yet open, Down opens it at
// "Расчет", and Escape, once in the menu and once on the bar (or F10 on the
// bar), gives the keyboard back to the edit box it came from.
TEST_F(Window, F10AndALoneAltTakeTheKeyboardToTheHighlightedMenuBar) {
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QMenuBar* bar = form.menuBar();
    QAction* title = form.N1->menuAction();
    const QRect titleArea = bar->actionGeometry(title);
    const struct {
        const char* name;
        void (*press)(QWidget*);
    } ways[] = {{"F10", [](QWidget* at) { QTest::keyClick(at, Qt::Key_F10); }},
                {"Alt", [](QWidget* at) {
                     QTest::keyPress(at, Qt::Key_Alt);
                     QTest::keyRelease(at, Qt::Key_Alt);
                 }}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        forms::TEdit* edit = Edit("Edit7");
        edit->setFocus();
        EXPECT_EQ(HighlightedPixels(*bar, title), 0);
        way.press(edit);
        EXPECT_TRUE(bar->hasFocus());
        EXPECT_EQ(bar->activeAction(), title);
        EXPECT_FALSE(form.N1->isVisible());
        EXPECT_GT(HighlightedPixels(*bar, title), titleArea.width() * titleArea.height() / 2);
        QTest::keyClick(bar, Qt::Key_Down);
        EXPECT_TRUE(form.N1->isVisible());
        EXPECT_EQ(form.N1->activeAction(), form.N2);
        QTest::keyClick(form.N1, Qt::Key_Escape);
        EXPECT_FALSE(form.N1->isVisible());
        QTest::keyClick(bar, Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(edit->text(), "150");
    }
    // F10 on the bar gives the keyboard back at once.
    forms::TEdit* edit = Edit("Edit9");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F10);
    ASSERT_TRUE(bar->hasFocus());
    QTest::keyClick(bar, Qt::Key_F10);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(bar->activeAction(), nullptr);
    EXPECT_EQ(HighlightedPixels(*bar, title), 0);
}

// WCAG contrast ratio of two colours, 1 to 21; 4.5 is enough for small text.
double Contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

// Under the desktop's default palette and under a dark one, every text of
// the window is dark on the silver background, and every edit box shows the
// same pair of text and base colours.
TEST(WindowColours, ReadableWhateverTheDesktopPalette) {
    const QPalette original = QApplication::palette();
    const struct {
        const char* name;
        QPalette palette;
    } themes[] = {{"default", original}, {"dark", DarkPalette()}};
    std::optional<std::pair<QColor, QColor>> editPair;
    for (const auto& theme : themes) {
        SCOPED_TRACE(theme.name);
        QApplication::setPalette(theme.palette);
        TForm1 form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const QColor background = form.palette().color(QPalette::Window);
        EXPECT_EQ(background, QColor(192, 192, 192));
        for (QLabel* label : form.findChildren<QLabel*>()) {
            const QPalette& p = label->palette();
            EXPECT_EQ(p.color(label->backgroundRole()), background)
                << label->objectName().toStdString();
            EXPECT_GE(Contrast(p.color(label->foregroundRole()), background), 4.5)
                << label->objectName().toStdString();
        }
        auto* bar = form.findChild<QMenuBar*>("MainMenu1");
        EXPECT_GE(Contrast(bar->palette().color(bar->foregroundRole()),
                           bar->palette().color(bar->backgroundRole())),
                  4.5);
        for (forms::TEdit* edit : form.findChildren<forms::TEdit*>()) {
            const QPalette& p = edit->palette();
            std::pair<QColor, QColor> pair{p.color(QPalette::Text), p.color(QPalette::Base)};
            EXPECT_GE(Contrast(pair.first, pair.second), 4.5) << edit->objectName().toStdString();
            if (!editPair) editPair = pair;
            EXPECT_EQ(pair, *editPair) << edit->objectName().toStdString();
        }
    }
    QApplication::setPalette(original);
}

// On the 1280 x 1024 screen the window stands at its stated place; at twice
// the scale the screen is 640 x 512 and the window is moved just enough to lie
// within it, against its right and bottom edges.
TEST_F(Window, LiesOnTheScreenAtItsStatedPlaceWhereItFits) {
    const QRect available = form.screen()->availableGeometry();
    const QRect outer = form.frameGeometry();
    EXPECT_TRUE(available.contains(outer)) << available.width() << "x" << available.height();
    if (available.size() == QSize(1280, 1024)) {
        EXPECT_EQ(outer.topLeft(), QPoint(191, 107));
    } else if (available.size() == QSize(640, 512)) {
        EXPECT_EQ(outer.right(), available.right());
        EXPECT_EQ(outer.bottom(), available.bottom());
    } else {
        ADD_FAILURE() << "run on the 1280 x 1024 screen, at scale 1 or 2";
    }
}

TEST(FitWithin, KeepsAWindowThatFitsAndMovesOneThatDoesNotJustEnough) {
    const QRect screen(0, 0, 640, 512);
    const QRect belowPanel(0, 30, 1280, 994);  // a panel across the top
    const struct {
        const char* name;
        QRect outer, available;
        QPoint expected;
    } cases[] = {
        {"fits", {191, 107, 300, 200}, screen, {191, 107}},
        {"touches the edges", {340, 312, 300, 200}, screen, {340, 312}},
        {"off the right", {191, 107, 610, 200}, screen, {30, 107}},
        {"off the bottom", {191, 107, 300, 431}, screen, {191, 81}},
        {"off both", {191, 107, 610, 431}, screen, {30, 81}},
        {"above the area", {191, 10, 300, 200}, belowPanel, {191, 30}},
        {"left of the screen", {-50, 107, 300, 200}, screen, {0, 107}},
        {"larger than the area", {191, 107, 700, 600}, screen, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(forms::FitWithin(c.outer, c.available), c.expected) << c.name;
}

}  // namespace

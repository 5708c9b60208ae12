#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QPushButton>

#include "app/sourcedatadlg.h"
#include "framework/dataexchange.h"
#include "framework/dialogunits.h"
#include "modal.h"

namespace {

QAbstractButton* Button(QDialog& w, int id) {
    return w.findChild<QAbstractButton*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

// The dialog as the view runs it: defaults written first.
struct Fixture : ::testing::Test {
    CSourceDataDlg dlg;
    Fixture() { dlg.Record() = DefaultSourceData(); }
};

using SourceDataDlgTest = Fixture;

TEST(SourceDataDlgConstruction, NumbersZeroSelectionsNone) {
    CSourceDataDlg dlg;
    SourceData none;
    none.m_caseType = none.m_layout = -1;
    EXPECT_EQ(dlg.Record(), none);
    EXPECT_EQ(dlg.m_nBoards, 0);
    EXPECT_EQ(dlg.m_caseType, -1);
    EXPECT_EQ(dlg.Template().id, 130);
}

TEST_F(SourceDataDlgTest, EnterAtOnceAcceptsTheDefaults) {
    const int result = RunModal(dlg, [](QDialog& w) {
        EXPECT_EQ(w.focusWidget(), Button(w, 1));
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), "");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dlg.Record(), DefaultSourceData());
}

TEST_F(SourceDataDlgTest, LoadsTheDefaultsAsTexts) {
    const std::pair<int, const char*> texts[] = {
        {1021, "0.2"},  {1007, "0.2"},  {1009, "0.2"},  {1008, "0.2"},   {1014, "5"},
        {1015, "120"},  {1010, "0.1"},  {1011, "0.2"},  {1012, "0.002"}, {1022, "0.002"},
        {1018, "0.01"}, {1019, "0.01"}, {1020, "0.05"}, {1025, "10"},    {1016, "0.1"},
        {1026, "9.8"},  {1023, "20"},   {1024, "50"},
    };
    RunModal(dlg, [&](QDialog& w) {
        for (const auto& [id, text] : texts)
            EXPECT_EQ(Edit(w, id)->text(), text) << id;
        EXPECT_TRUE(Button(w, 1003)->isChecked());
        EXPECT_FALSE(Button(w, 1004)->isChecked());
        EXPECT_TRUE(Button(w, 1005)->isChecked());
        EXPECT_FALSE(Button(w, 1006)->isChecked());
        QTest::keyClick(&w, Qt::Key_Escape);
    });
}

struct FailCase {
    int id;
    const char* text;
    std::string message;
};

class SourceDataDlgFailTest : public Fixture, public ::testing::WithParamInterface<FailCase> {};

TEST_P(SourceDataDlgFailTest, ReportsFocusesAndSelectsTheField) {
    const FailCase& c = GetParam();
    const int result = RunModal(dlg, [&](QDialog& w) {
        Edit(w, c.id)->clear();
        QTest::keyClicks(Edit(w, c.id), QString::fromUtf8(c.text));  // anything may be typed
        Button(w, 1)->setFocus();  // away from the edit box, as after a click on it
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), c.message);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.focusWidget(), Edit(w, c.id));
        EXPECT_EQ(Edit(w, c.id)->selectedText(), QString::fromUtf8(c.text));
        QTest::mouseClick(Button(w, 2), Qt::LeftButton);
    });
    EXPECT_EQ(result, 2);  // "Отмена" after a failed attempt
}

const std::string kSizeRange = RangeMessage("0", "1000000000");

INSTANTIATE_TEST_SUITE_P(
    Fields, SourceDataDlgFailTest,
    ::testing::Values(FailCase{1021, "", NumberMessage()}, FailCase{1014, "", IntegerMessage()},
                      FailCase{1007, "1,5", NumberMessage()},
                      FailCase{1014, "2.5", IntegerMessage()},
                      FailCase{1014, "0", RangeMessage("1", "1000000000")},
                      FailCase{1014, "1000000001", RangeMessage("1", "1000000000")},
                      FailCase{1016, "-0.001", kSizeRange},
                      FailCase{1025, "1000000000.5", kSizeRange},
                      FailCase{1026, "1000001", RangeMessage("0", "1000000")},
                      FailCase{1023, "-274", RangeMessage("-273", "500")},
                      FailCase{1023, "500.01", RangeMessage("-273", "500")},
                      FailCase{1024, "1e4", RangeMessage("-273", "1000")},
                      FailCase{1012, "0.002 mm", NumberMessage()}));

TEST_F(SourceDataDlgTest, TheFirstFailingFieldInReadingOrderIsReported) {
    RunModal(dlg, [](QDialog& w) {
        SetText(w, 1007, "x");  // Lx comes first in the tab order
        SetText(w, 1021, "y");  // b is read first
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), NumberMessage());
        EXPECT_EQ(w.focusWidget(), Edit(w, 1021));
        SetText(w, 1021, "0.3");
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), NumberMessage());
        EXPECT_EQ(w.focusWidget(), Edit(w, 1007));
        QTest::keyClick(&w, Qt::Key_Escape);
    });
}

TEST_F(SourceDataDlgTest, FixedFieldIsAcceptedOnTheNextAttempt) {
    const int result = RunModal(dlg, [](QDialog& w) {
        SetText(w, 1007, "1,5");
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), NumberMessage());
        SetText(w, 1007, "\t1.5 ");
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), "");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dlg.m_Lx, 1.5);
}

TEST_F(SourceDataDlgTest, TheBoundsThemselvesAreAccepted) {
    struct Bounds {
        const char* size;
        const char* boards;
        const char* g;
        const char* tc;
        const char* tdop;
    };
    const int sizeIds[] = {1021, 1007, 1009, 1008, 1015, 1010, 1011,
                           1012, 1022, 1018, 1019, 1020, 1025, 1016};
    for (const Bounds& b : {Bounds{"0", "1", "0", "-273", "-273"},
                            Bounds{"1000000000", "1000000000", "1000000", "500", "1000"}}) {
        const int result = RunModal(dlg, [&](QDialog& w) {
            for (int id : sizeIds)
                SetText(w, id, b.size);
            SetText(w, 1014, b.boards);
            SetText(w, 1026, b.g);
            SetText(w, 1023, b.tc);
            SetText(w, 1024, b.tdop);
            EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), "") << b.size;
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(dlg.m_Vgn, *ParseNumber(b.size));
        EXPECT_EQ(dlg.m_nBoards, *ParseInteger(b.boards));
        EXPECT_EQ(dlg.m_g, *ParseNumber(b.g));
        EXPECT_EQ(dlg.m_tc, *ParseNumber(b.tc));
        EXPECT_EQ(dlg.m_tdop, *ParseNumber(b.tdop));
    }
}

TEST_F(SourceDataDlgTest, RadioGroupsAreSeparateAndReadAsPositions) {
    const int result = RunModal(dlg, [](QDialog& w) {
        QTest::mouseClick(Button(w, 1006), Qt::LeftButton);
        EXPECT_FALSE(Button(w, 1005)->isChecked());
        EXPECT_TRUE(Button(w, 1003)->isChecked());
        QTest::mouseClick(Button(w, 1004), Qt::LeftButton);
        EXPECT_TRUE(Button(w, 1006)->isChecked());
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), "");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dlg.m_caseType, 1);
    EXPECT_EQ(dlg.m_layout, 1);
}

// The Tab key walks the template order; each radio group is one stop there,
// at its checked button.
TEST_F(SourceDataDlgTest, TabReachesTheCheckedButtonOfEachGroupInTemplateOrder) {
    const std::vector<QString> expected = {"1",    "2",    "1003", "1005", "1007", "1008", "1009",
                                           "1010", "1011", "1012", "1014", "1015", "1018", "1019",
                                           "1020", "1021", "1022", "1023", "1024", "1025", "1016",
                                           "1026", "1"};
    dlg.m_layout = 1;  // the stop follows the check, not the first button
    RunModal(dlg, [&](QDialog& w) {
        std::vector<QString> order = {w.focusWidget()->objectName()};
        while (order.size() < expected.size()) {
            QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
            order.push_back(w.focusWidget()->objectName());
        }
        std::vector<QString> want = expected;
        want[2] = "1004";
        EXPECT_EQ(order, want);
        QTest::keyClick(w.focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(w.focusWidget()->objectName(), "1026");
        QTest::keyClick(&w, Qt::Key_Escape);
    });
}

struct ArrowCase {
    const char* name;
    int tabs;                   // from "Расчет" to the group
    std::vector<Qt::Key> keys;  // pressed there
    const char* focused;        // the button that has the focus afterwards
    std::int32_t layout, caseType;
};

class SourceDataDlgArrowTest : public Fixture, public ::testing::WithParamInterface<ArrowCase> {};

// The arrow keys move the check within a group and never into the other one;
// what they select is what the dialog reads at accept.
TEST_P(SourceDataDlgArrowTest, ArrowKeysChangeTheSelectionReadAtAccept) {
    const ArrowCase& c = GetParam();
    const int result = RunModal(dlg, [&](QDialog& w) {
        for (int i = 0; i < c.tabs; ++i)
            QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
        // Buttons move the focus among themselves only in the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        for (Qt::Key key : c.keys)
            QTest::keyClick(w.focusWidget(), key);
        EXPECT_EQ(w.focusWidget()->objectName(), c.focused);
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), "");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dlg.m_layout, c.layout);
    EXPECT_EQ(dlg.m_caseType, c.caseType);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SourceDataDlgArrowTest,
    ::testing::Values(ArrowCase{"LayoutDown", 2, {Qt::Key_Down}, "1004", 1, 0},
                      ArrowCase{"CasingDown", 3, {Qt::Key_Down}, "1006", 0, 1},
                      ArrowCase{"CasingDownUp", 3, {Qt::Key_Down, Qt::Key_Up}, "1005", 0, 0},
                      ArrowCase{"StaysInItsGroup", 2, {Qt::Key_Down, Qt::Key_Down}, "1004", 1, 0},
                      ArrowCase{"UpAtTheFirst", 3, {Qt::Key_Up}, "1005", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SourceDataDlgTest, LayoutInDialogUnitsOfTheDialogFont) {
    RunModal(dlg, [&](QDialog& w) {
        const DialogBaseUnits units = BaseUnitsOf(w.font());
        EXPECT_EQ(w.size(), MapDialogRect(units, 0, 0, 333, 235).size());
        int checked = 0;
        for (const DialogControl& c : SourceDataTemplate().controls) {
            if (c.id == kNoControlId) continue;
            EXPECT_EQ(dlg.GetDlgItem(c.id)->geometry(), MapDialogRect(units, c.x, c.y, c.cx, c.cy))
                << c.id;
            ++checked;
        }
        EXPECT_EQ(checked, 24);  // 2 buttons, 4 radio buttons, 18 edit boxes
        EXPECT_EQ(SourceDataTemplate().controls.size(), 48u);
        QTest::keyClick(&w, Qt::Key_Escape);
    });
}

QString AccessibleName(QObject* o) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(QAccessible::Name) : QString();
}

TEST_F(SourceDataDlgTest, AssistiveToolsSeeTheLabelsAsNames) {
    const std::pair<int, const char*> names[] = {
        {1021, "b"},
        {1007, "Lx"},
        {1009, "Ly"},
        {1008, "Lz"},
        {1014, "Кол-во плат"},
        {1015, "Потребляемая мощность"},
        {1010, "lx"},
        {1011, "ly"},
        {1012, "толщина"},
        {1022, "Толщина кожуха"},
        {1018, "Vg1"},
        {1019, "Vg2"},
        {1020, "Vgn"},
        {1025, "Расст-е от кр. пл. до кожуха (b0)"},
        {1016, "Площадь всех отв-ий в кожухе"},
        {1026, "Ускор. своб. падения (g)"},
        {1023, "tc"},
        {1024, "tдоп"},
        {1, "Расчет"},
        {2, "Отмена"},
        {1003, "на шасси"},
        {1004, "на параллельных платах"},
        {1005, "Герметичный"},
        {1006, "Перфорированный"},
    };
    RunModal(dlg, [&](QDialog& w) {
        EXPECT_EQ(AccessibleName(&w), "Исходные данные");
        EXPECT_EQ(w.windowTitle(), "Исходные данные");
        for (const auto& [id, name] : names) {
            EXPECT_EQ(AccessibleName(dlg.GetDlgItem(id)), QString::fromUtf8(name)) << id;
        }
        for (int id : {1003, 1004, 1005, 1006}) {
            EXPECT_EQ(QAccessible::queryAccessibleInterface(dlg.GetDlgItem(id))->role(),
                      QAccessible::RadioButton)
                << id;
        }
        QTest::keyClick(&w, Qt::Key_Escape);
    });
}

}  // namespace

/*
 * Drives the source data dialog through its real modal loop and checks what it shows, refuses and
 * stores. A test prepares the record, then RunModal starts the dialog and plays a script inside
 * its loop; the script works the controls, and PressAndAnswer closes a message box and hands back
 * its text, empty when none came up. The script has to end the dialog by accepting or cancelling,
 * or RunModal records a failure and cancels it. What was accepted is checked only after RunModal
 * returns, on the same dialog object.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QPushButton>

#include "app/sourcedatadlg.h"
#include "framework/dataexchange.h"
#include "framework/dialogunits.h"
#include "rules/textrules.h"
#include "tables/resource.h"
#include "tests/support/modal.h"

namespace {

using termavik::DefaultSourceData;
using termavik::SourceData;

// The dialog as the view runs it: defaults written first.
struct Fixture : ::testing::Test {
    CSourceDataDlg dlg;
    // A bare dialog holds 0 boards, below the accepted minimum of 1, so without this Enter would
    // bring up a range message instead of accepting.
    Fixture() { dlg.Record() = DefaultSourceData(); }
};

using SourceDataDlgTest = Fixture;

// Uses plain TEST because the fixture would overwrite the very state checked here.
TEST(SourceDataDlgConstruction, NumbersZeroSelectionsNone) {
    CSourceDataDlg dlg;
    SourceData none;
    // Selections start at -1, no button chosen, since 0 already means the first button of a group.
    // The other members of a fresh record must match the fresh dialog as they are.
    none.m_caseType = none.m_layout = -1;
    EXPECT_EQ(dlg.Record(), none);
    EXPECT_EQ(dlg.m_nBoards, 0);
    EXPECT_EQ(dlg.m_caseType, -1);
    EXPECT_EQ(dlg.Template().id, 130);
}

TEST_F(SourceDataDlgTest, EnterAtOnceAcceptsTheDefaults) {
    const int result = RunModal(dlg, [](QDialog& w) {
        EXPECT_EQ(w.focusWidget(), Button(w, IDOK));
        // The empty string means that no message box appeared, so the defaults pass each check of
        // the dialog unchanged.
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), "");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dlg.Record(), DefaultSourceData());
}

TEST_F(SourceDataDlgTest, LoadsTheDefaultsAsTexts) {
    // Numbers appear in short form, 0.2 and not 0.200000, and whole values carry no decimal point.
    const std::pair<int, const char*> texts[] = {
        {IDC_B, "0.2"},
        {IDC_CASE_LX, "0.2"},
        {IDC_CASE_LY, "0.2"},
        {IDC_CASE_LZ, "0.2"},
        {IDC_NBOARDS, "5"},
        {IDC_P, "120"},
        {IDC_BOARD_LX, "0.1"},
        {IDC_BOARD_LY, "0.2"},
        {IDC_BOARD_THICKNESS, "0.002"},
        {IDC_CASE_THICKNESS, "0.002"},
        {IDC_VG1, "0.01"},
        {IDC_VG2, "0.01"},
        {IDC_VGN, "0.05"},
        {IDC_B0, "10"},
        {IDC_HOLES_AREA, "0.1"},
        {IDC_G, "9.8"},
        {IDC_TC, "20"},
        {IDC_TDOP, "50"},
    };
    RunModal(dlg, [&](QDialog& w) {
        for (const auto& [id, text] : texts)
            EXPECT_EQ(Edit(w, id)->text(), text) << id;
        EXPECT_TRUE(Button(w, IDC_LAYOUT_CHASSIS)->isChecked());
        EXPECT_FALSE(Button(w, IDC_LAYOUT_BOARDS)->isChecked());
        EXPECT_TRUE(Button(w, IDC_CASE_SEALED)->isChecked());
        EXPECT_FALSE(Button(w, IDC_CASE_PERFORATED)->isChecked());
        // Nothing is accepted here; Escape only ends the loop, as RunModal demands of its script.
        QTest::keyClick(&w, Qt::Key_Escape);
    });
}

struct FailCase {
    int id;
    const char* text;
    // A string object rather than a pointer, because the expected messages are built at run time.
    std::string message;
};

// The parameter interface is added on its own because Fixture already derives from testing::Test;
// TestWithParam would bring in a second Test base.
class SourceDataDlgFailTest : public Fixture, public ::testing::WithParamInterface<FailCase> {};

TEST_P(SourceDataDlgFailTest, ReportsFocusesAndSelectsTheField) {
    const FailCase& c = GetParam();
    const int result = RunModal(dlg, [&](QDialog& w) {
        // The box is loaded with its default, and typed characters would join that text. For the
        // cases with empty text, clearing is the whole input.
        Edit(w, c.id)->clear();
        QTest::keyClicks(Edit(w, c.id), QString::fromUtf8(c.text));  // anything may be typed
        // Starting from the button, the focus check below can hold only if the dialog moved the
        // focus itself.
        Button(w, IDOK)->setFocus();  // away from the edit box, as after a click on it
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), c.message);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.focusWidget(), Edit(w, c.id));
        // With the whole text selected, the next typing replaces it. For an empty field both sides
        // are empty.
        EXPECT_EQ(Edit(w, c.id)->selectedText(), QString::fromUtf8(c.text));
        QTest::mouseClick(Button(w, IDCANCEL), Qt::LeftButton);
    });
    EXPECT_EQ(result, 2);  // "Отмена" after a failed attempt
}

const std::string kSizeRange = RangeMessage("0", "1000000000");

// The expected message tells which check refused the text. "1e4" reads as a number, 10000, and
// fails only against the limit of 1000; 1000000001 still fits 32 bits, so it too is a range
// failure. An empty field, a decimal comma or a trailing unit fails as a number before any range
// is looked at, and "2.5" is no integer.
INSTANTIATE_TEST_SUITE_P(
    Fields, SourceDataDlgFailTest,
    ::testing::Values(FailCase{IDC_B, "", NumberMessage()},
                      FailCase{IDC_NBOARDS, "", IntegerMessage()},
                      FailCase{IDC_CASE_LX, "1,5", NumberMessage()},
                      FailCase{IDC_NBOARDS, "2.5", IntegerMessage()},
                      FailCase{IDC_NBOARDS, "0", RangeMessage("1", "1000000000")},
                      FailCase{IDC_NBOARDS, "1000000001", RangeMessage("1", "1000000000")},
                      FailCase{IDC_HOLES_AREA, "-0.001", kSizeRange},
                      FailCase{IDC_B0, "1000000000.5", kSizeRange},
                      FailCase{IDC_G, "1000001", RangeMessage("0", "1000000")},
                      FailCase{IDC_TC, "-274", RangeMessage("-273", "500")},
                      FailCase{IDC_TC, "500.01", RangeMessage("-273", "500")},
                      FailCase{IDC_TDOP, "1e4", RangeMessage("-273", "1000")},
                      FailCase{IDC_BOARD_THICKNESS, "0.002 mm", NumberMessage()}));

TEST_F(SourceDataDlgTest, TheFirstFailingFieldInReadingOrderIsReported) {
    RunModal(dlg, [](QDialog& w) {
        // Both fields are made wrong at once, so the field reported first reveals the reading
        // order. It differs from the tab order, and each attempt reports one field only.
        SetText(w, IDC_CASE_LX, "x");  // Lx comes first in the tab order
        SetText(w, IDC_B, "y");        // b is read first
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), NumberMessage());
        EXPECT_EQ(w.focusWidget(), Edit(w, IDC_B));
        // With b valid, the next attempt gets past it and stops at Lx, which has been wrong all
        // along.
        SetText(w, IDC_B, "0.3");
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), NumberMessage());
        EXPECT_EQ(w.focusWidget(), Edit(w, IDC_CASE_LX));
        QTest::keyClick(&w, Qt::Key_Escape);
    });
}

TEST_F(SourceDataDlgTest, FixedFieldIsAcceptedOnTheNextAttempt) {
    const int result = RunModal(dlg, [](QDialog& w) {
        SetText(w, IDC_CASE_LX, "1,5");
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), NumberMessage());
        // Blanks around a number are skipped, so this reads as 1.5. The text is set directly
        // because a typed Tab would move the focus instead.
        SetText(w, IDC_CASE_LX, "\t1.5 ");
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
    // These fourteen fields share the range 0 to 1000000000; the four set separately below have
    // limits of their own.
    const int sizeIds[] = {
        IDC_B,        IDC_CASE_LX,         IDC_CASE_LY,        IDC_CASE_LZ, IDC_P,   IDC_BOARD_LX,
        IDC_BOARD_LY, IDC_BOARD_THICKNESS, IDC_CASE_THICKNESS, IDC_VG1,     IDC_VG2, IDC_VGN,
        IDC_B0,       IDC_HOLES_AREA};
    // One dialog object serves both passes. The second opens with the values the first stored,
    // which does no harm as all eighteen edit boxes are overwritten.
    for (const Bounds& b : {Bounds{"0", "1", "0", "-273", "-273"},
                            Bounds{"1000000000", "1000000000", "1000000", "500", "1000"}}) {
        const int result = RunModal(dlg, [&](QDialog& w) {
            for (int id : sizeIds)
                SetText(w, id, b.size);
            SetText(w, IDC_NBOARDS, b.boards);
            SetText(w, IDC_G, b.g);
            SetText(w, IDC_TC, b.tc);
            SetText(w, IDC_TDOP, b.tdop);
            EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), "") << b.size;
        });
        EXPECT_EQ(result, 1);
        // m_Vgn stands for the size fields here; for the other thirteen, the empty answer at
        // accept shows that the bound was let through.
        EXPECT_EQ(dlg.m_Vgn, *ParseNumber(b.size));
        EXPECT_EQ(dlg.m_nBoards, *ParseInteger(b.boards));
        EXPECT_EQ(dlg.m_g, *ParseNumber(b.g));
        EXPECT_EQ(dlg.m_tc, *ParseNumber(b.tc));
        EXPECT_EQ(dlg.m_tdop, *ParseNumber(b.tdop));
    }
}

TEST_F(SourceDataDlgTest, RadioGroupsAreSeparateAndReadAsPositions) {
    const int result = RunModal(dlg, [](QDialog& w) {
        // Each click is followed by a look at the other group, which must keep its check; if the
        // four buttons formed one group, the second click would clear the first choice.
        QTest::mouseClick(Button(w, IDC_CASE_PERFORATED), Qt::LeftButton);
        EXPECT_FALSE(Button(w, IDC_CASE_SEALED)->isChecked());
        EXPECT_TRUE(Button(w, IDC_LAYOUT_CHASSIS)->isChecked());
        QTest::mouseClick(Button(w, IDC_LAYOUT_BOARDS), Qt::LeftButton);
        EXPECT_TRUE(Button(w, IDC_CASE_PERFORATED)->isChecked());
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), "");
    });
    EXPECT_EQ(result, 1);
    // The stored value is the zero-based position within the group, not a control id, so the
    // second button gives 1 in both.
    EXPECT_EQ(dlg.m_caseType, 1);
    EXPECT_EQ(dlg.m_layout, 1);
}

// The Tab key walks the template order; each radio group is one stop there,
// at its checked button. A control's object name is its id as a number, so
// the expected order is written in numbers: it also holds the named ids to
// the template's own.
TEST_F(SourceDataDlgTest, TabReachesTheCheckedButtonOfEachGroupInTemplateOrder) {
    // The walk is a full circle: two buttons, two radio groups and eighteen edit boxes make 22
    // stops, and the 23rd entry is the starting button again. The order is not numeric: 1016 comes
    // after 1025.
    const std::vector<QString> expected = {"1",    "2",    "1003", "1005", "1007", "1008",
                                           "1009", "1010", "1011", "1012", "1014", "1015",
                                           "1018", "1019", "1020", "1021", "1022", "1023",
                                           "1024", "1025", "1016", "1026", "1"};
    dlg.m_layout = 1;  // the stop follows the check, not the first button
    RunModal(dlg, [&](QDialog& w) {
        std::vector<QString> order = {w.focusWidget()->objectName()};
        while (order.size() < expected.size()) {
            // The key goes to whichever widget has the focus now, so each step starts where the
            // last one ended.
            QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
            order.push_back(w.focusWidget()->objectName());
        }
        std::vector<QString> want = expected;
        // Index 2 is the stop of the layout group. With m_layout at 1 its second button is
        // checked, so 1004 takes the place of 1003.
        want[2] = "1004";
        EXPECT_EQ(order, want);
        QTest::keyClick(w.focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(w.focusWidget()->objectName(), "1026");
        QTest::keyClick(&w, Qt::Key_Escape);
    });
}

struct ArrowCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits
    // only.
    const char* name;
    // Two tabs lead from button 1 over button 2 to the layout group, three to the casing group.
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
    // A failed ASSERT inside the script leaves only the script; RunModal then finds the window
    // still open and cancels it, so the result check fails as well.
    const int result = RunModal(dlg, [&](QDialog& w) {
        for (int i = 0; i < c.tabs; ++i)
            QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
        // Buttons move the focus among themselves only in the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        for (Qt::Key key : c.keys)
            QTest::keyClick(w.focusWidget(), key);
        EXPECT_EQ(w.focusWidget()->objectName(), c.focused);
        // The focus is on a radio button here, and Enter must still accept the dialog from there.
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), "");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dlg.m_layout, c.layout);
    EXPECT_EQ(dlg.m_caseType, c.caseType);
}

// The ends of a group do not wrap: a second Down stays on 1004, and Up on 1005 changes nothing.
// The group that was not touched keeps its default, 0.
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
        // Units come from the font the window really has, so the expected pixels hold whichever
        // font the machine supplies. With units of 6 by 13, for example, 333 by 235 would give
        // 499.5 and 381.875, rounded to 500 by 382 pixels.
        const DialogBaseUnits units = BaseUnitsOf(w.font());
        EXPECT_EQ(w.size(), MapDialogRect(units, 0, 0, 333, 235).size());
        int checked = 0;
        for (const DialogControl& c : SourceDataTemplate().controls) {
            // Controls without an id cannot be looked up by one; they are the other 24 of the 48.
            if (c.id == kNoControlId) continue;
            EXPECT_EQ(dlg.GetDlgItem(c.id)->geometry(), MapDialogRect(units, c.x, c.y, c.cx, c.cy))
                << c.id;
            ++checked;
        }
        // Guards against a loop that passes because it skipped controls it should have compared.
        EXPECT_EQ(checked, 24);  // 2 buttons, 4 radio buttons, 18 edit boxes
        EXPECT_EQ(SourceDataTemplate().controls.size(), 48u);
        QTest::keyClick(&w, Qt::Key_Escape);
    });
}

// Without an accessible interface the name comes back empty, so the comparison fails with the
// control's id instead of crashing. The interface belongs to Qt and must not be deleted.
QString AccessibleName(QObject* o) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(QAccessible::Name) : QString();
}

TEST_F(SourceDataDlgTest, AssistiveToolsSeeTheLabelsAsNames) {
    // Covers the 24 controls that have ids. Case matters: "Lx" names the case's field and "lx" the
    // board's.
    const std::pair<int, const char*> names[] = {
        {IDC_B, "b"},
        {IDC_CASE_LX, "Lx"},
        {IDC_CASE_LY, "Ly"},
        {IDC_CASE_LZ, "Lz"},
        {IDC_NBOARDS, "Кол-во плат"},
        {IDC_P, "Потребляемая мощность"},
        {IDC_BOARD_LX, "lx"},
        {IDC_BOARD_LY, "ly"},
        {IDC_BOARD_THICKNESS, "толщина"},
        {IDC_CASE_THICKNESS, "Толщина кожуха"},
        {IDC_VG1, "Vg1"},
        {IDC_VG2, "Vg2"},
        {IDC_VGN, "Vgn"},
        {IDC_B0, "Расст-е от кр. пл. до кожуха (b0)"},
        {IDC_HOLES_AREA, "Площадь всех отв-ий в кожухе"},
        {IDC_G, "Ускор. своб. падения (g)"},
        {IDC_TC, "tc"},
        {IDC_TDOP, "tдоп"},
        {IDOK, "Расчет"},
        {IDCANCEL, "Отмена"},
        {IDC_LAYOUT_CHASSIS, "на шасси"},
        {IDC_LAYOUT_BOARDS, "на параллельных платах"},
        {IDC_CASE_SEALED, "Герметичный"},
        {IDC_CASE_PERFORATED, "Перфорированный"},
    };
    RunModal(dlg, [&](QDialog& w) {
        EXPECT_EQ(AccessibleName(&w), "Исходные данные");
        EXPECT_EQ(w.windowTitle(), "Исходные данные");
        for (const auto& [id, name] : names) {
            EXPECT_EQ(AccessibleName(dlg.GetDlgItem(id)), QString::fromUtf8(name)) << id;
        }
        // A right name alone would not tell a user that the button is one choice of a group, so
        // the role is checked too.
        for (int id :
             {IDC_LAYOUT_CHASSIS, IDC_LAYOUT_BOARDS, IDC_CASE_SEALED, IDC_CASE_PERFORATED}) {
            EXPECT_EQ(QAccessible::queryAccessibleInterface(dlg.GetDlgItem(id))->role(),
                      QAccessible::RadioButton)
                << id;
        }
        QTest::keyClick(&w, Qt::Key_Escape);
    });
}

}  // namespace

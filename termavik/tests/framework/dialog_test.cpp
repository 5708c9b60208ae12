/*
 * Tests the dialog framework on a small made-up template, apart from the application's own dialog.
 * kControls describes the controls, TestDialog ties four fields to them in DoDataExchange, and
 * each test runs the dialog through RunModal with a callback that plays the user. The exchange
 * copies fields to controls on opening and controls to fields on accepting, and stops at the first
 * field that fails; cancelling skips the reading.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QPushButton>

#include "framework/dataexchange.h"
#include "tests/support/modal.h"

namespace {

using K = ControlKind;
constexpr int N = kNoControlId;

// CS_GROUP starts a new group and the CS_NONE entries after it belong to it. The group box and the
// label carry it as well, which ends the radio groups 10 to 12 and 20 to 21 before them. The last
// string of an edit box is its accessible name.
constexpr DialogControl kControls[] = {
    {K::DefPushButton, 1, "OK", 100, 5, 40, 14, CS_TABSTOP},
    {K::PushButton, 2, "Cancel", 100, 22, 40, 14, CS_TABSTOP},
    {K::AutoRadioButton, 10, "a", 5, 5, 30, 10, CS_GROUP},
    {K::AutoRadioButton, 11, "b", 5, 15, 30, 10, CS_NONE},
    {K::AutoRadioButton, 12, "c", 5, 25, 30, 10, CS_NONE},
    {K::GroupBox, N, "first", 2, 2, 40, 36, CS_GROUP},
    {K::AutoRadioButton, 20, "x", 50, 5, 30, 10, CS_GROUP},
    {K::AutoRadioButton, 21, "y", 50, 15, 30, 10, CS_NONE},
    {K::Label, N, "value", 5, 45, 30, 8, CS_GROUP},
    {K::Edit, 30, nullptr, 5, 55, 40, 14, CS_TABSTOP, "value"},
    {K::Edit, 31, nullptr, 50, 55, 40, 14, CS_TABSTOP, "count"},
};

constexpr DialogTemplate kTemplate = {7, "Test", 150, 80, 8, "MS Sans Serif", kControls, WS_NONE};

class TestDialog : public CDialog {
  public:
    TestDialog() : CDialog(kTemplate) {}
    // The start values cover both radio states: position 1 checks the middle button, -1 leaves the
    // second group empty.
    double value = 2.5;
    std::int32_t count = 3;
    std::int32_t first = 1;
    std::int32_t second = -1;

  protected:
    // One sequence serves both directions. A DDV call names no control, so it has to follow
    // directly the DDX call whose value it checks; a range failure is then reported at that edit
    // box.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Radio(pDX, 10, first);
        DDX_Radio(pDX, 20, second);
        DDX_Text(pDX, 30, value);
        DDV_MinMaxDouble(pDX, value, 0, 10);
        DDX_Text(pDX, 31, count);
        DDV_MinMaxInt(pDX, count, 1, 5);
    }
};

TEST(DialogTest, LoadsEveryKindAndEnterReadsThemBack) {
    TestDialog dlg;
    const int result = RunModal(dlg, [&](QDialog& w) {
        EXPECT_EQ(w.windowTitle(), "Test");
        EXPECT_EQ(Edit(w, 30)->text(), "2.5");
        EXPECT_EQ(Edit(w, 31)->text(), "3");
        EXPECT_FALSE(Button(w, 10)->isChecked());
        EXPECT_TRUE(Button(w, 11)->isChecked());
        EXPECT_FALSE(Button(w, 12)->isChecked());
        EXPECT_FALSE(Button(w, 20)->isChecked());  // -1: none selected
        EXPECT_FALSE(Button(w, 21)->isChecked());
        EXPECT_EQ(w.focusWidget(), Button(w, 1));

        // Groups are independent, and a click selects within its own group only.
        QTest::mouseClick(Button(w, 12), Qt::LeftButton);
        QTest::mouseClick(Button(w, 21), Qt::LeftButton);
        EXPECT_FALSE(Button(w, 11)->isChecked());
        EXPECT_TRUE(Button(w, 12)->isChecked());
        // Blanks around a number and a leading plus are accepted, and 5 is the upper limit of the
        // count itself.
        SetText(w, 30, " 7.25 ");
        SetText(w, 31, "+5");
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), "");
    });
    EXPECT_EQ(result, IDOK);
    // Buttons 12 and 21 are read back as their positions in their groups, 2 and 1.
    EXPECT_EQ(dlg.first, 2);
    EXPECT_EQ(dlg.second, 1);
    EXPECT_EQ(dlg.value, 7.25);
    EXPECT_EQ(dlg.count, 5);
    // The window exists only while the dialog runs.
    EXPECT_EQ(dlg.Window(), nullptr);
}

TEST(DialogTest, EveryWayOfCancellingGivesTwoAndReadsNothing) {
    const std::function<void(QDialog&)> ways[] = {
        [](QDialog& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](QDialog& w) { QTest::mouseClick(Button(w, 2), Qt::LeftButton); },
        [](QDialog& w) { w.close(); },  // the close box
    };
    for (const auto& cancel : ways) {
        TestDialog dlg;
        const int result = RunModal(dlg, [&](QDialog& w) {
            // A valid new value, so that only the cancelling can explain why the field keeps 2.5.
            SetText(w, 30, "9");
            cancel(w);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(dlg.value, 2.5);
    }
}

TEST(DialogTest, FailureReportsFocusesSelectsAndKeepsTheDialogOpen) {
    TestDialog dlg;
    const int result = RunModal(dlg, [&](QDialog& w) {
        SetText(w, 30, "abc");
        SetText(w, 31, "4");
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), NumberMessage());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.focusWidget(), Edit(w, 30));
        EXPECT_EQ(Edit(w, 30)->selectedText(), "abc");
        // The run stopped at the failure: the later field was not read.
        EXPECT_EQ(dlg.count, 3);

        // 10.5 parses but lies above 10, so the message changes from the number to the range one.
        SetText(w, 30, "10.5");
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), RangeMessage("0", "10"));
        EXPECT_EQ(Edit(w, 30)->selectedText(), "10.5");

        // The limit 10 passes, so the run gets as far as the count, where 6 is over 5.
        SetText(w, 30, "10");
        SetText(w, 31, "6");
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), RangeMessage("1", "5"));
        EXPECT_EQ(w.focusWidget(), Edit(w, 31));

        SetText(w, 31, "x");
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), IntegerMessage());

        // Enter in the failing edit box presses the default button.
        SetText(w, 31, "1");
        EXPECT_EQ(PressAndAnswer(w, Qt::Key_Return), "");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.value, 10);
    EXPECT_EQ(dlg.count, 1);
}

// A radio group is one stop in its template place: its checked button, or its
// first while none is checked.
TEST(DialogTest, TabOrderIsTemplateOrderWithOneStopPerRadioGroup) {
    TestDialog dlg;
    RunModal(dlg, [&](QDialog& w) {
        std::vector<QString> order;
        QWidget* f = Button(w, 1);
        for (int i = 0; i < 6; ++i) {
            order.push_back(f->objectName());
            // The chain also holds widgets that Tab does not stop at, such as unchecked radio
            // buttons, so these are stepped over.
            do
                f = f->nextInFocusChain();
            while (!(f->focusPolicy() & Qt::TabFocus));
        }
        // The first group stops at its checked button 11, the second at its first button 20.
        EXPECT_EQ(order, (std::vector<QString>{"1", "2", "11", "20", "30", "31"}));
        // Back at the start after six stops, so there is no further one.
        EXPECT_EQ(f, Button(w, 1));
        EXPECT_EQ(Edit(w, 30)->accessibleName(), "value");
        QTest::keyClick(&w, Qt::Key_Escape);
    });
}

TEST(DialogTest, GroupBoxesLetClicksThroughToTheButtonsBeneath) {
    TestDialog dlg;
    RunModal(dlg, [&](QDialog& w) {
        QAbstractButton* a = Button(w, 10);
        // The group box covers this point and is listed after the button, so it would take the
        // click if it were not transparent to the mouse. The button's geometry is relative to its
        // parent, which therefore has to be the dialog itself.
        const QPoint inDialog = a->geometry().center();
        QWidget* hit = w.childAt(inDialog);
        EXPECT_EQ(hit, a);
        QTest::keyClick(&w, Qt::Key_Escape);
    });
}

}  // namespace

/*
 * Builds the main window from the shared form1 tables and runs the isolation computation on what
 * its edit boxes hold. The constructor sets up the window, then the menu, then the controls,
 * storing each label and edit box in the member that MemberNamed finds by its table name. A
 * calculation goes through Button2Click, where EditSource reads the boxes and LabelSink writes the
 * labels through the same name lookup, so the controls must exist before it runs.
 */
#include "app/unit1.h"

#include <suite/version.h>
#include <QCoreApplication>
#include <optional>
#include <span>
#include <string_view>

#include "core/fixed4.h"
#include "core/isolation.h"
#include "form1/table.h"
#include "forms/boxes.h"
#include "forms/regional.h"

namespace {

using forms::FontSetting;
using forms::TEdit;
using forms::TLabel;
using vibrosel::Input;
using vibrosel::Result;

// The controls' members, found by the names of the shared table.
template <class Control>
struct Member {
    // A pointer to a data member, not to a control: it is applied to a form, so one constant table
    // serves both for storing a new control and for finding it later.
    Control* TForm1::*member;
    const char* name;
};

// Holds the labels of both the input and the result tables. A label row added to form1 needs its
// pair here, because the callers use the member found without testing it for null.
const Member<TLabel> kLabelMembers[] = {
    {&TForm1::Label1, "Label1"},   {&TForm1::Label2, "Label2"},   {&TForm1::Label3, "Label3"},
    {&TForm1::Label11, "Label11"}, {&TForm1::Label18, "Label18"}, {&TForm1::Label19, "Label19"},
    {&TForm1::Label20, "Label20"}, {&TForm1::Label21, "Label21"}, {&TForm1::Label23, "Label23"},
    {&TForm1::Label26, "Label26"}, {&TForm1::Label24, "Label24"}, {&TForm1::Label22, "Label22"},
    {&TForm1::Label4, "Label4"},   {&TForm1::Label5, "Label5"},   {&TForm1::Label15, "Label15"},
    {&TForm1::Label8, "Label8"},   {&TForm1::Label9, "Label9"},   {&TForm1::Label12, "Label12"},
    {&TForm1::Label13, "Label13"}, {&TForm1::Label14, "Label14"}, {&TForm1::Label16, "Label16"},
    {&TForm1::Label17, "Label17"}, {&TForm1::Label27, "Label27"}, {&TForm1::Label28, "Label28"},
    {&TForm1::Label29, "Label29"}, {&TForm1::Label30, "Label30"}, {&TForm1::Label31, "Label31"},
    {&TForm1::Label32, "Label32"}, {&TForm1::Label43, "Label43"}, {&TForm1::Label33, "Label33"},
    {&TForm1::Label34, "Label34"}, {&TForm1::Label35, "Label35"}, {&TForm1::Label36, "Label36"},
    {&TForm1::Label37, "Label37"}, {&TForm1::Label38, "Label38"}, {&TForm1::Label39, "Label39"},
    {&TForm1::Label40, "Label40"}, {&TForm1::Label41, "Label41"}, {&TForm1::Label42, "Label42"},
};

// The order here has no effect on the window; the tab order follows form1::Edits().
const Member<TEdit> kEditMembers[] = {
    {&TForm1::Edit1, "Edit1"}, {&TForm1::Edit6, "Edit6"}, {&TForm1::Edit7, "Edit7"},
    {&TForm1::Edit8, "Edit8"}, {&TForm1::Edit9, "Edit9"}, {&TForm1::Edit11, "Edit11"},
    {&TForm1::Edit2, "Edit2"},
};

template <class Control, std::size_t N>
Control* TForm1::*MemberNamed(const Member<Control> (&members)[N], std::string_view name) {
    // Compares the characters of the names, not their addresses, so the two tables need not share
    // their strings.
    for (const Member<Control>& m : members)
        if (name == m.name) return m.member;
    return nullptr;
}

FontSetting ToSetting(const form1::Font& font) {
    FontSetting setting{QString::fromUtf8(font.family), font.pixelHeight, font.bold};
    // Otherwise the colour is left as FontSetting has it by default.
    if (font.black) setting.color = QColor(0, 0, 0);
    return setting;
}

// A control's own font from the table, where it has one.
forms::OwnFont OwnFont(const form1::Font* font) {
    // An empty result tells the control's creation that the table gives it no font of its own.
    if (!font) return std::nullopt;
    return ToSetting(*font);
}

// For names and other texts that are not translated; what the user reads goes through Tr.
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A text the user reads, in the language the program speaks: the table's
// own where no catalogue is installed.
QString Tr(const char* source) {
    // The lookup happens at the call, so the translators must be installed before the form is
    // built: the captions set in the constructor are not looked up again here.
    return QCoreApplication::translate(form1::kContext, source);
}

// A result's number as the window writes it, with the regional separator.
QString Fixed4ToStr(vibrosel::Fixed4 value) {
    return QString::fromStdString(vibrosel::FormatFixed4(value, forms::DecimalSeparatorUtf8()));
}

QString Regional(const char* figure) {
    return QString::fromStdString(form1::Regional(figure, forms::DecimalSeparatorUtf8()));
}

// The computation reads each edit box at the moment it needs its figure.
class EditSource : public vibrosel::InputSource {
  public:
    explicit EditSource(TForm1& form) : form_(form) {}
    std::string Read(Input which) override {
        // The rows link an input to the name of its box, and the name leads to the member. The
        // text is passed on unchanged, so checking and parsing it is left to the computation.
        for (const form1::EditRow& row : form1::Edits())
            if (row.input == which)
                return (form_.*MemberNamed(kEditMembers, row.name))->text().toStdString();
        // An input with no row in the table reads as an empty text.
        return {};
    }

  private:
    TForm1& form_;
};

// Each result is written into its label the moment it is handed over.
class LabelSink : public vibrosel::ResultSink {
  public:
    explicit LabelSink(TForm1& form) : form_(form) {}
    // The unit comes from the row's suffix and is translated at each call. Results handed over
    // before a failure stay in their labels, and labels not yet reached keep their former text.
    void Hand(Result which, vibrosel::Fixed4 value) override {
        for (const form1::LabelRow& row : form1::ResultLabels())
            if (row.result == which)
                (form_.*MemberNamed(kLabelMembers, row.name))
                    ->SetCaption(Fixed4ToStr(value) + Tr(row.suffix));
    }

  private:
    TForm1& form_;
};

}  // namespace

TForm1::TForm1() : forms::TForm(Text(form1::MainWindow().name)) {
    // Position, size, colour and font all come from this one table entry, so a change of the
    // window's look belongs there.
    const form1::Window& window = form1::MainWindow();
    SetCaption(Tr(window.caption));
    SetPosition(window.left, window.top);
    SetClientSize(window.clientWidth, window.clientHeight);
    SetColor(QColor(window.red, window.green, window.blue));
    SetWindowFont(ToSetting(*window.font));
    CreateMenu();
    CreateControls();
}

void TForm1::CreateControls() {
    const form1::PanelRow& panel = form1::HeadingPanel();
    const auto [pl, pt, pw, ph] = panel.bounds;
    Panel1 = AddPanel(Text(panel.name), {pl, pt, pw, ph}, Tr(panel.caption), OwnFont(panel.font));
    using Rows = std::span<const form1::LabelRow>;
    // Both kinds of label are made by the same steps; a row's result field tells the ones that
    // LabelSink later fills.
    for (Rows table : {form1::InputLabels(), form1::ResultLabels()}) {
        for (const form1::LabelRow& row : table) {
            const auto [l, t, w, h] = row.bounds;
            // A result's first text is a figure, which has no translation.
            TLabel* label =
                AddLabel(Text(row.name), {l, t, w, h}, Tr(row.caption), OwnFont(row.font));
            if (row.description) label->setAccessibleDescription(Tr(row.description));
            // A result is copied with its unit into other programs.
            if (row.result) label->AllowCopy();
            // Fills the member that LabelSink later dereferences, so this must be done for each
            // result row before the first calculation.
            this->*MemberNamed(kLabelMembers, row.name) = label;
        }
    }
    TEdit* previous = nullptr;
    for (const form1::EditRow& row : form1::Edits()) {
        const auto [l, t, w, h] = row.bounds;
        // The starting figure is written with the user's decimal separator, the same one that
        // Button2Click gives to the computation.
        TEdit* edit = AddEdit(Text(row.name), {l, t, w, h}, Regional(row.text), OwnFont(row.font));
        edit->setAccessibleName(Tr(row.accessibleName));
        // Links each box to the one before it: rows A, B and C give the pairs A to B and B to C,
        // and the first row has nothing to link to.
        if (previous) setTabOrder(previous, edit);
        previous = edit;
        this->*MemberNamed(kEditMembers, row.name) = edit;
    }
    // Edit1 is set only by the loop above, so the focus cannot be given earlier.
    Edit1->setFocus();
}

void TForm1::CreateMenu() {
    SetMainMenu(Text(form1::MainWindow().menuName));
    const auto name = [](const form1::MenuRow& row) { return Text(row.name); };
    const auto caption = [](const form1::MenuRow& row) { return Tr(row.caption); };
    // The calculation and the information item go into this submenu, so it must be made first; the
    // exit command is added to the menu itself.
    N1 = Menu().AddSubmenu(name(form1::ActionMenu()), caption(form1::ActionMenu()));
    // Keys that no edit box takes as typing: F9, and Ctrl with either Enter.
    N2 = Menu().AddItem(N1, name(form1::CalculateItem()), caption(form1::CalculateItem()),
                        {Qt::Key_F9, Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter});
    N3 = Menu().AddItem(N1, name(form1::InfoItem()), caption(form1::InfoItem()));
    N4 = Menu().AddCommand(name(form1::ExitCommand()), caption(form1::ExitCommand()));
    // The actions are stored in their members before they are connected; each one is tied to its
    // own handler.
    connect(N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(N3, &QAction::triggered, this, &TForm1::N3Click);
    connect(N4, &QAction::triggered, this, &TForm1::N4Click);
}

void TForm1::N2Click() {
    // The menu item and its keys share the handler that holds the whole calculation, so there is
    // one path to change.
    Button2Click();
}

void TForm1::N3Click() {
    // The text is translated first and only then given the separator and the version, since the
    // catalogue is searched by the fixed source text.
    forms::ShowMessage(QString::fromStdString(form1::InfoText(
        Tr(form1::kInfoText).toStdString(), forms::DecimalSeparatorUtf8(), SUITE_VERSION)));
}

void TForm1::N4Click() {
    close();
}

void TForm1::Button2Click() {
    // Only the mass is checked for emptiness; blanks are not empty. The
    // failures' messages are the toolkit's, in English in every language.
    if (Edit1->text().isEmpty()) {
        forms::ShowMessage(Tr(form1::kEmptyMassNotice));
        // Leaves before the computation starts, so the result labels keep what they showed.
        return;
    }
    // Both adapters hold a reference to this form and live only for this call, during which the
    // computation reads and writes the controls directly.
    EditSource source(*this);
    LabelSink sink(*this);
    std::optional<vibrosel::Failure> failure =
        vibrosel::ComputeIsolation(source, sink, forms::DecimalSeparatorUtf8());
    // An empty optional means that the computation finished, and then nothing is shown beyond the
    // labels.
    if (failure) forms::ShowException(QString::fromStdString(failure->message));
}

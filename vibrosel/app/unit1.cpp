#include "app/unit1.h"

#include <suite/version.h>
#include <optional>
#include <span>

#include "core/fixed4.h"
#include "core/isolation.h"
#include "forms/boxes.h"
#include "forms/regional.h"

namespace {

using forms::Bounds;
using forms::FontSetting;
using forms::TEdit;
using forms::TLabel;
using vibrosel::Input;
using vibrosel::Result;

const QColor kSilver(192, 192, 192);
const QColor kBlack(0, 0, 0);
const FontSetting kWindowFont{"Times New Roman", 13};
const FontSetting kBlack13{"Times New Roman", 13, false, kBlack};
const FontSetting kBold15{"Times New Roman", 15, true, kBlack};
const FontSetting kSans11{"MS Sans Serif", 11, false, kBlack};
const FontSetting kPanelFont{"MS Sans Serif", 19};

struct LabelRow {
    TLabel* TForm1::*member;
    const char* name;
    Bounds bounds;
    const char* caption;
    const FontSetting* font;            // nullptr: the window font
    const char* description = nullptr;  // for assistive tools: the result's symbol
    // The result the label shows, and what follows its number: " H" with a
    // Latin H, " м" with a Cyrillic em.
    std::optional<Result> result = std::nullopt;
    const char* suffix = "";
};

struct EditRow {
    TEdit* TForm1::*member;
    const char* name;
    Bounds bounds;
    const char* text;
    const FontSetting* font;
    const char* accessibleName;  // the caption beside it
    // The figure typed in it; nothing reads the upper bound of the range.
    std::optional<Input> input = std::nullopt;
};

// Input side.
const LabelRow kInputLabels[] = {
    {&TForm1::Label1,
     "Label1",
     {16, 50, 295, 17},
     "Введите значения следующих параметров",
     &kBold15},
    {&TForm1::Label2, "Label2", {16, 84, 71, 15}, "Масса блока", &kBlack13},
    {&TForm1::Label3, "Label3", {152, 84, 11, 15}, "кг", &kBlack13},
    {&TForm1::Label11, "Label11", {18, 120, 12, 13}, "Kz", &kSans11},
    {&TForm1::Label18, "Label18", {16, 160, 48, 15}, "Y1=Y2 = ", nullptr},
    {&TForm1::Label19, "Label19", {148, 160, 25, 15}, "мм ;", nullptr},
    {&TForm1::Label20, "Label20", {16, 192, 42, 15}, "Y3=Y4=", nullptr},
    {&TForm1::Label21, "Label21", {146, 191, 21, 15}, "мм.", nullptr},
    {&TForm1::Label23, "Label23", {16, 232, 178, 15}, "Диапазон частот вибрационных", nullptr},
    {&TForm1::Label26, "Label26", {16, 252, 68, 15}, "воздействий", nullptr},
    {&TForm1::Label24, "Label24", {88, 252, 15, 15}, "от ", nullptr},
    {&TForm1::Label22, "Label22", {16, 280, 95, 15}, "Виброускорение", nullptr},
    {&TForm1::Label4, "Label4", {156, 280, 13, 15}, "до", nullptr},
    {&TForm1::Label5, "Label5", {223, 281, 15, 15}, "Гц", nullptr},
};

// In Tab order: the first of them takes the focus. The default texts are
// written here with a full stop and shown as Regional() gives them.
const EditRow kEdits[] = {
    {&TForm1::Edit1, "Edit1", {94, 80, 43, 25}, "25", &kBold15, "Масса блока", Input::m},
    {&TForm1::Edit6, "Edit6", {95, 116, 42, 23}, "32.3", nullptr, "Kz", Input::Kz},
    {&TForm1::Edit7, "Edit7", {96, 158, 41, 23}, "150", nullptr, "Y1=Y2", Input::Y1},
    {&TForm1::Edit8, "Edit8", {95, 189, 42, 23}, "120", nullptr, "Y3=Y4", Input::Y3},
    {&TForm1::Edit9, "Edit9", {115, 250, 33, 23}, "30", nullptr, "от", Input::f},
    {&TForm1::Edit11, "Edit11", {116, 277, 33, 23}, "10", nullptr, "Виброускорение", Input::a},
    {&TForm1::Edit2, "Edit2", {176, 277, 41, 23}, "400", nullptr, "до"},
};

// Result side, all in the window font.
const LabelRow kResultLabels[] = {
    {&TForm1::Label15, "Label15", {368, 52, 141, 15}, "Нагрузка на амортизатор", nullptr},
    {&TForm1::Label8, "Label8", {384, 72, 23, 15}, "Pa =", nullptr},
    {&TForm1::Label9, "Label9", {410, 72, 6, 15}, "0", nullptr, "Pa", Result::Pa, " H"},
    {&TForm1::Label12, "Label12", {368, 100, 139, 15}, "Реакции амортизаторов :", nullptr},
    {&TForm1::Label13, "Label13", {384, 121, 52, 15}, "P1 = P2 = ", nullptr},
    {&TForm1::Label14, "Label14", {437, 121, 6, 15}, "0", nullptr, "P1 = P2", Result::P1, " H"},
    {&TForm1::Label16, "Label16", {384, 137, 52, 15}, "P3 = P4 = ", nullptr},
    {&TForm1::Label17, "Label17", {437, 137, 6, 15}, "0", nullptr, "P3 = P4", Result::P3, " H"},
    {&TForm1::Label27, "Label27", {368, 164, 122, 15}, "Частотная расстройка", nullptr},
    {&TForm1::Label28, "Label28", {384, 186, 20, 15}, "v = ", nullptr},
    {&TForm1::Label29, "Label29", {405, 186, 6, 15}, "0", nullptr, "v", Result::v},
    {&TForm1::Label30, "Label30", {368, 212, 177, 15}, "Эффективность виброизоляции", nullptr},
    {&TForm1::Label31, "Label31", {384, 236, 22, 15}, "Э = ", nullptr},
    {&TForm1::Label32, "Label32", {408, 236, 6, 15}, "0", nullptr, "Э", Result::E, " %"},
    {&TForm1::Label43, "Label43", {504, 235, 20, 15}, "n = ", nullptr},
    {&TForm1::Label33, "Label33", {525, 236, 6, 15}, "0", nullptr, "n", Result::n},
    {&TForm1::Label34,
     "Label34",
     {368, 268, 218, 15},
     "Амплитуда возбуждающего колебания",
     nullptr},
    {&TForm1::Label35, "Label35", {384, 288, 27, 15}, "Za = ", nullptr},
    {&TForm1::Label36, "Label36", {413, 288, 6, 15}, "0", nullptr, "Za", Result::Za, " м"},
    {&TForm1::Label37, "Label37", {368, 308, 178, 15}, "Амплитуда перемещения блока", nullptr},
    {&TForm1::Label38, "Label38", {384, 329, 27, 15}, "Zв = ", nullptr},
    {&TForm1::Label39, "Label39", {413, 329, 6, 15}, "0", nullptr, "Zв", Result::Zv, " м"},
    {&TForm1::Label40, "Label40", {368, 348, 147, 15}, "Вибрационная перегрузка", nullptr},
    {&TForm1::Label41, "Label41", {384, 369, 23, 15}, "nв =", nullptr},
    {&TForm1::Label42, "Label42", {413, 369, 6, 15}, "0", nullptr, "nв", Result::nv},
};

// A result's number as the window writes it, with the regional separator.
QString Fixed4ToStr(vibrosel::Fixed4 value) {
    return QString::fromStdString(vibrosel::FormatFixed4(value, forms::DecimalSeparatorUtf8()));
}

// A figure written in the code with a full stop, as the user reads and types
// it: with the regional decimal separator, so that the defaults read back as
// the same figures in every locale.
QString Regional(const char* figure) {
    return QString::fromUtf8(figure).replace('.', forms::DecimalSeparator());
}

// The computation reads each edit box at the moment it needs its figure.
class EditSource : public vibrosel::InputSource {
  public:
    explicit EditSource(TForm1& form) : form_(form) {}
    std::string Read(Input which) override {
        for (const EditRow& row : kEdits)
            if (row.input == which) return (form_.*row.member)->text().toStdString();
        return {};
    }

  private:
    TForm1& form_;
};

// Each result is written into its label the moment it is handed over.
class LabelSink : public vibrosel::ResultSink {
  public:
    explicit LabelSink(TForm1& form) : form_(form) {}
    void Hand(Result which, vibrosel::Fixed4 value) override {
        for (const LabelRow& row : kResultLabels)
            if (row.result == which)
                (form_.*row.member)->SetCaption(Fixed4ToStr(value) + QString::fromUtf8(row.suffix));
    }

  private:
    TForm1& form_;
};

}  // namespace

TForm1::TForm1() : forms::TForm("Form1") {
    SetCaption("Vibroizolation");
    SetPosition(191, 107);
    SetClientSize(606, 407);
    SetColor(kSilver);
    SetWindowFont(kWindowFont);
    CreateMenu();
    CreateControls();
}

void TForm1::CreateControls() {
    Panel1 = AddPanel("Panel1", {0, 0, 597, 41}, "    Выбор амортизаторов для виброизоляции блока");
    forms::ApplyFont(*Panel1, kPanelFont);
    using Rows = std::span<const LabelRow>;
    for (Rows table : {Rows(kInputLabels), Rows(kResultLabels)}) {
        for (const LabelRow& row : table) {
            TLabel* label = AddLabel(row.name, row.bounds, QString::fromUtf8(row.caption));
            if (row.font) forms::ApplyFont(*label, *row.font);
            if (row.description)
                label->setAccessibleDescription(QString::fromUtf8(row.description));
            // A result is copied with its unit into other programs.
            if (row.result) label->AllowCopy();
            this->*row.member = label;
        }
    }
    TEdit* previous = nullptr;
    for (const EditRow& row : kEdits) {
        TEdit* edit = AddEdit(row.name, row.bounds, Regional(row.text));
        if (row.font) forms::ApplyFont(*edit, *row.font);
        edit->setAccessibleName(QString::fromUtf8(row.accessibleName));
        if (previous) setTabOrder(previous, edit);
        previous = edit;
        this->*row.member = edit;
    }
    Edit1->setFocus();
}

void TForm1::CreateMenu() {
    SetMainMenu("MainMenu1");
    N1 = Menu().AddSubmenu("N1", "Действие");
    // Keys that no edit box takes as typing: F9, and Ctrl with either Enter.
    N2 = Menu().AddItem(N1, "N2", "Расчет",
                        {Qt::Key_F9, Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter});
    N3 = Menu().AddItem(N1, "N3", "Инфо");
    N4 = Menu().AddCommand("N4", "Выход");
    connect(N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(N3, &QAction::triggered, this, &TForm1::N3Click);
    connect(N4, &QAction::triggered, this, &TForm1::N4Click);
}

void TForm1::N2Click() {
    Button2Click();
}

// What the program is for, in a few lines: what it computes from what, in
// which units, the decimal separator it reads, and its version.
void TForm1::N3Click() {
    forms::ShowMessage(
        QString::fromUtf8(
            "Выбор амортизаторов для виброизоляции блока на четырёх амортизаторах.\n"
            "Исходные данные: масса блока (кг), жёсткость амортизатора Kz (кН/м), "
            "расстояния Y1=Y2 и Y3=Y4 от центра масс (мм), нижняя частота вибрации «от» (Гц), "
            "виброускорение (в единицах g); верхняя частота «до» в расчёт не входит.\n"
            "Результаты: нагрузка на амортизатор Pa и реакции амортизаторов (Н), частотная "
            "расстройка v и коэффициент передачи n (безразмерные), эффективность виброизоляции "
            "Э (%), амплитуды Za и Zв (м), вибрационная перегрузка nв (в единицах g).\n"
            "Числа вводятся с десятичным разделителем «%1» (например, %2).\n"
            "Версия %3")
            .arg(forms::DecimalSeparator(), Regional("32.3"), QString::fromUtf8(SUITE_VERSION)));
}

void TForm1::N4Click() {
    close();
}

void TForm1::Button2Click() {
    // Only the mass is checked for emptiness; blanks are not empty.
    if (Edit1->text().isEmpty()) {
        forms::ShowMessage("Поля не дложны быть пустыми");
        return;
    }
    EditSource source(*this);
    LabelSink sink(*this);
    std::optional<vibrosel::Failure> failure =
        vibrosel::ComputeIsolation(source, sink, forms::DecimalSeparatorUtf8());
    if (failure) forms::ShowException(QString::fromStdString(failure->message));
}

#include "form1/table.h"

namespace form1 {
namespace {

const Font kWindowFont{"Times New Roman", 13};
const Font kBlack13{"Times New Roman", 13, false, true};
const Font kBold15{"Times New Roman", 15, true, true};
const Font kSans11{"MS Sans Serif", 11, false, true};
const Font kPanelFont{"MS Sans Serif", 19};

const Window kWindow{"Form1", "Vibroizolation", 191,        107, 606, 407, 192, 192,
                     192,     &kWindowFont,     "MainMenu1"};

const PanelRow kPanel{
    "Panel1", {0, 0, 597, 41}, "    Выбор амортизаторов для виброизоляции блока", &kPanelFont};

// Input side.
const LabelRow kInputLabels[] = {
    {"Label1", {16, 50, 295, 17}, "Введите значения следующих параметров", &kBold15},
    {"Label2", {16, 84, 71, 15}, "Масса блока", &kBlack13},
    {"Label3", {152, 84, 11, 15}, "кг", &kBlack13},
    {"Label11", {18, 120, 12, 13}, "Kz", &kSans11},
    {"Label18", {16, 160, 48, 15}, "Y1=Y2 = ", nullptr},
    {"Label19", {148, 160, 25, 15}, "мм ;", nullptr},
    {"Label20", {16, 192, 42, 15}, "Y3=Y4=", nullptr},
    {"Label21", {146, 191, 21, 15}, "мм.", nullptr},
    {"Label23", {16, 232, 178, 15}, "Диапазон частот вибрационных", nullptr},
    {"Label26", {16, 252, 68, 15}, "воздействий", nullptr},
    {"Label24", {88, 252, 15, 15}, "от ", nullptr},
    {"Label22", {16, 280, 95, 15}, "Виброускорение", nullptr},
    {"Label4", {156, 280, 13, 15}, "до", nullptr},
    {"Label5", {223, 281, 15, 15}, "Гц", nullptr},
};

// In Tab order: the first of them takes the focus. The default texts are
// written here with a full stop and shown as Regional() gives them.
const EditRow kEdits[] = {
    {"Edit1", {94, 80, 43, 25}, "25", &kBold15, "Масса блока", "Label2", vibrosel::Input::m},
    {"Edit6", {95, 116, 42, 23}, "32.3", nullptr, "Kz", "Label11", vibrosel::Input::Kz},
    {"Edit7", {96, 158, 41, 23}, "150", nullptr, "Y1=Y2", "Label18", vibrosel::Input::Y1},
    {"Edit8", {95, 189, 42, 23}, "120", nullptr, "Y3=Y4", "Label20", vibrosel::Input::Y3},
    {"Edit9", {115, 250, 33, 23}, "30", nullptr, "от", "Label24", vibrosel::Input::f},
    {"Edit11", {116, 277, 33, 23}, "10", nullptr, "Виброускорение", "Label22", vibrosel::Input::a},
    {"Edit2", {176, 277, 41, 23}, "400", nullptr, "до", "Label4"},
};

// Result side, all in the window font.
const LabelRow kResultLabels[] = {
    {"Label15", {368, 52, 141, 15}, "Нагрузка на амортизатор", nullptr},
    {"Label8", {384, 72, 23, 15}, "Pa =", nullptr},
    {"Label9", {410, 72, 6, 15}, "0", nullptr, "Pa", vibrosel::Result::Pa, " H"},
    {"Label12", {368, 100, 139, 15}, "Реакции амортизаторов :", nullptr},
    {"Label13", {384, 121, 52, 15}, "P1 = P2 = ", nullptr},
    {"Label14", {437, 121, 6, 15}, "0", nullptr, "P1 = P2", vibrosel::Result::P1, " H"},
    {"Label16", {384, 137, 52, 15}, "P3 = P4 = ", nullptr},
    {"Label17", {437, 137, 6, 15}, "0", nullptr, "P3 = P4", vibrosel::Result::P3, " H"},
    {"Label27", {368, 164, 122, 15}, "Частотная расстройка", nullptr},
    {"Label28", {384, 186, 20, 15}, "v = ", nullptr},
    {"Label29", {405, 186, 6, 15}, "0", nullptr, "v", vibrosel::Result::v},
    {"Label30", {368, 212, 177, 15}, "Эффективность виброизоляции", nullptr},
    {"Label31", {384, 236, 22, 15}, "Э = ", nullptr},
    {"Label32", {408, 236, 6, 15}, "0", nullptr, "Э", vibrosel::Result::E, " %"},
    {"Label43", {504, 235, 20, 15}, "n = ", nullptr},
    {"Label33", {525, 236, 6, 15}, "0", nullptr, "n", vibrosel::Result::n},
    {"Label34", {368, 268, 218, 15}, "Амплитуда возбуждающего колебания", nullptr},
    {"Label35", {384, 288, 27, 15}, "Za = ", nullptr},
    {"Label36", {413, 288, 6, 15}, "0", nullptr, "Za", vibrosel::Result::Za, " м"},
    {"Label37", {368, 308, 178, 15}, "Амплитуда перемещения блока", nullptr},
    {"Label38", {384, 329, 27, 15}, "Zв = ", nullptr},
    {"Label39", {413, 329, 6, 15}, "0", nullptr, "Zв", vibrosel::Result::Zv, " м"},
    {"Label40", {368, 348, 147, 15}, "Вибрационная перегрузка", nullptr},
    {"Label41", {384, 369, 23, 15}, "nв =", nullptr},
    {"Label42", {413, 369, 6, 15}, "0", nullptr, "nв", vibrosel::Result::nv},
};

const MenuRow kAction{"N1", "Действие"};
const MenuRow kCalculate{"N2", "Расчет"};
const MenuRow kInfo{"N3", "Инфо"};
const MenuRow kExit{"N4", "Выход"};

}  // namespace

const Window& MainWindow() {
    return kWindow;
}
const PanelRow& HeadingPanel() {
    return kPanel;
}
std::span<const LabelRow> InputLabels() {
    return kInputLabels;
}
std::span<const EditRow> Edits() {
    return kEdits;
}
std::span<const LabelRow> ResultLabels() {
    return kResultLabels;
}
const MenuRow& ActionMenu() {
    return kAction;
}
const MenuRow& CalculateItem() {
    return kCalculate;
}
const MenuRow& InfoItem() {
    return kInfo;
}
const MenuRow& ExitCommand() {
    return kExit;
}

std::string Regional(std::string_view figure, std::string_view separator) {
    std::string text;
    for (char c : figure) {
        if (c == '.')
            text.append(separator);
        else
            text.push_back(c);
    }
    return text;
}

std::string InfoText(std::string_view separator, std::string_view version) {
    std::string text =
        "Выбор амортизаторов для виброизоляции блока на четырёх амортизаторах.\n"
        "Исходные данные: масса блока (кг), жёсткость амортизатора Kz (кН/м), "
        "расстояния Y1=Y2 и Y3=Y4 от центра масс (мм), нижняя частота вибрации «от» (Гц), "
        "виброускорение (в единицах g); верхняя частота «до» в расчёт не входит.\n"
        "Результаты: нагрузка на амортизатор Pa и реакции амортизаторов (Н), частотная "
        "расстройка v и коэффициент передачи n (безразмерные), эффективность виброизоляции "
        "Э (%), амплитуды Za и Zв (м), вибрационная перегрузка nв (в единицах g).\n"
        "Числа вводятся с десятичным разделителем «";
    text.append(separator);
    text.append("» (например, ");
    text.append(Regional("32.3", separator));
    text.append(").\nВерсия ");
    text.append(version);
    return text;
}

}  // namespace form1

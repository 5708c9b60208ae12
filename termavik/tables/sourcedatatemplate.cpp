#include "tables/sourcedatatemplate.h"

#include "tables/resource.h"

namespace {

using K = ControlKind;
constexpr int N = kNoControlId;
constexpr unsigned TAB = CS_TABSTOP;
constexpr unsigned GRP = CS_GROUP;

// Template 130 in template order, which is also the tab order. Edit boxes carry
// the text of the label above them as their name for assistive tools.
constexpr DialogControl kControls[] = {
    {K::DefPushButton, IDOK, "Расчет", 276, 19, 50, 14, TAB},
    {K::PushButton, IDCANCEL, "Отмена", 276, 38, 50, 14, TAB},
    {K::AutoRadioButton, IDC_LAYOUT_CHASSIS, "на шасси", 139, 26, 47, 10, GRP},
    {K::AutoRadioButton, IDC_LAYOUT_BOARDS, "на параллельных платах", 139, 38, 99, 10, CS_NONE},
    {K::GroupBox, N, "Вид компоновки эл-ов в приборе", 131, 16, 130, 36, GRP},
    {K::AutoRadioButton, IDC_CASE_SEALED, "Герметичный", 29, 26, 61, 10, GRP},
    {K::AutoRadioButton, IDC_CASE_PERFORATED, "Перфорированный", 29, 38, 80, 10, CS_NONE},
    {K::GroupBox, N, "Тип корпуса", 21, 16, 92, 36, GRP},
    {K::Edit, IDC_CASE_LX, nullptr, 21, 84, 49, 14, TAB, "Lx"},
    {K::Edit, IDC_CASE_LZ, nullptr, 147, 84, 49, 14, TAB, "Lz"},
    {K::Edit, IDC_CASE_LY, nullptr, 86, 84, 49, 14, TAB, "Ly"},
    {K::Label, N, "Lx", 21, 74, 8, 8, GRP},
    {K::Label, N, "Ly", 86, 74, 8, 8, GRP},
    {K::Label, N, "Lz", 148, 74, 8, 8, GRP},
    {K::GroupBox, N, "Линейные размеры кожуха прибора (габариты)", 16, 63, 187, 43, CS_NONE},
    {K::Edit, IDC_BOARD_LX, nullptr, 217, 84, 29, 14, TAB, "lx"},
    {K::Label, N, "lx", 218, 74, 8, 8, GRP},
    {K::Edit, IDC_BOARD_LY, nullptr, 250, 84, 29, 14, TAB, "ly"},
    {K::Label, N, "ly", 251, 74, 8, 8, GRP},
    {K::Edit, IDC_BOARD_THICKNESS, nullptr, 282, 84, 29, 14, TAB, "толщина"},
    {K::Label, N, "толщина", 283, 74, 29, 8, GRP},
    {K::GroupBox, N, "Размеры плат/шасси", 212, 63, 110, 43, CS_NONE},
    {K::Edit, IDC_NBOARDS, nullptr, 276, 166, 39, 14, TAB, "Кол-во плат"},
    {K::Label, N, "Кол-во плат", 275, 156, 41, 8, GRP},
    {K::Edit, IDC_P, nullptr, 113, 128, 49, 14, TAB, "Потребляемая мощность"},
    {K::Label, N, "Потребляемая мощность", 96, 117, 88, 8, GRP},
    {K::Edit, IDC_VG1, nullptr, 19, 167, 49, 14, TAB, "Vg1"},
    {K::Label, N, "Vg1", 19, 157, 14, 8, GRP},
    {K::Edit, IDC_VG2, nullptr, 79, 167, 49, 14, TAB, "Vg2"},
    {K::Label, N, "Vg2", 79, 157, 14, 8, GRP},
    {K::GroupBox, N, "Объемы элементов на шасси", 13, 148, 124, 40, CS_NONE},
    {K::Edit, IDC_VGN, nullptr, 151, 167, 32, 14, TAB, "Vgn"},
    {K::Label, N, "Vgn", 151, 157, 14, 8, GRP},
    {K::Edit, IDC_B, nullptr, 211, 167, 49, 14, TAB, "b"},
    {K::Label, N, "b", 211, 157, 8, 8, GRP},
    {K::GroupBox, N, "Параметры плат", 145, 148, 181, 40, CS_NONE},
    {K::Edit, IDC_CASE_THICKNESS, nullptr, 26, 128, 49, 14, TAB, "Толщина кожуха"},
    {K::Label, N, "Толщина кожуха", 24, 117, 58, 8, GRP},
    {K::Edit, IDC_TC, nullptr, 16, 207, 49, 14, TAB, "tc"},
    {K::Label, N, "tc", 18, 196, 8, 8, GRP},
    {K::Edit, IDC_TDOP, nullptr, 74, 207, 49, 14, TAB, "tдоп"},
    {K::Label, N, "tдоп", 75, 196, 15, 8, GRP},
    {K::Edit, IDC_B0, nullptr, 153, 207, 49, 14, TAB, "Расст-е от кр. пл. до кожуха (b0)"},
    {K::Label, N, "Расст-е от кр. пл. до кожуха (b0)", 127, 196, 110, 8, GRP},
    {K::Edit, IDC_HOLES_AREA, nullptr, 229, 128, 49, 14, TAB, "Площадь всех отв-ий в кожухе"},
    {K::Label, N, "Площадь всех отв-ий в кожухе", 201, 117, 105, 8, GRP},
    {K::Label, N, "Ускор. своб. падения (g)", 242, 196, 84, 8, GRP},
    {K::Edit, IDC_G, nullptr, 252, 207, 49, 14, TAB, "Ускор. своб. падения (g)"},
};

constexpr DialogTemplate kTemplate = {
    IDD_SOURCEDATA,
    "Исходные данные",
    333,
    235,
    8,
    "MS Sans Serif",
    kControls,
    WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
};

}  // namespace

const DialogTemplate& SourceDataTemplate() {
    return kTemplate;
}

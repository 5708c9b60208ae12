/*
 * Describes the input dialog as constant data: each control's kind, id, text, place and flags, and
 * then the dialog's own title, size and font. SourceDataTemplate hands this out by reference, and
 * the constructor of CSourceDataDlg passes it to CDialog. The ids tie the controls to the data,
 * since the exchange steps address controls by id; an id changed here must change there as well.
 */
#include "app/sourcedatadlg.h"

namespace {

using K = ControlKind;
// Used for the labels and group boxes, which the exchange has no need to address.
constexpr int N = kNoControlId;
// Set on the push buttons and edit boxes. The radio buttons go without it and carry only the group
// flag or none.
constexpr unsigned TAB = CS_TABSTOP;
// Starts a new group, which runs until the next control with this flag. Buttons 1003 and 1004 form
// one pair because only the first has it; the group box after them ends the pair, so 1005 and 1006
// are chosen independently.
constexpr unsigned GRP = CS_GROUP;

// Template 130 in template order, which is also the tab order. Edit boxes carry
// the text of the label above them as their name for assistive tools.
constexpr DialogControl kControls[] = {
    {K::DefPushButton, 1, "Расчет", 276, 19, 50, 14, TAB},
    {K::PushButton, 2, "Отмена", 276, 38, 50, 14, TAB},
    {K::AutoRadioButton, 1003, "на шасси", 139, 26, 47, 10, GRP},
    {K::AutoRadioButton, 1004, "на параллельных платах", 139, 38, 99, 10, CS_NONE},
    {K::GroupBox, N, "Вид компоновки эл-ов в приборе", 131, 16, 130, 36, GRP},
    {K::AutoRadioButton, 1005, "Герметичный", 29, 26, 61, 10, GRP},
    {K::AutoRadioButton, 1006, "Перфорированный", 29, 38, 80, 10, CS_NONE},
    {K::GroupBox, N, "Тип корпуса", 21, 16, 92, 36, GRP},
    {K::Edit, 1007, nullptr, 21, 84, 49, 14, TAB, "Lx"},
    {K::Edit, 1008, nullptr, 147, 84, 49, 14, TAB, "Lz"},
    {K::Edit, 1009, nullptr, 86, 84, 49, 14, TAB, "Ly"},
    {K::Label, N, "Lx", 21, 74, 8, 8, GRP},
    {K::Label, N, "Ly", 86, 74, 8, 8, GRP},
    {K::Label, N, "Lz", 148, 74, 8, 8, GRP},
    {K::GroupBox, N, "Линейные размеры кожуха прибора (габариты)", 16, 63, 187, 43, CS_NONE},
    {K::Edit, 1010, nullptr, 217, 84, 29, 14, TAB, "lx"},
    {K::Label, N, "lx", 218, 74, 8, 8, GRP},
    {K::Edit, 1011, nullptr, 250, 84, 29, 14, TAB, "ly"},
    {K::Label, N, "ly", 251, 74, 8, 8, GRP},
    {K::Edit, 1012, nullptr, 282, 84, 29, 14, TAB, "толщина"},
    {K::Label, N, "толщина", 283, 74, 29, 8, GRP},
    {K::GroupBox, N, "Размеры плат/шасси", 212, 63, 110, 43, CS_NONE},
    {K::Edit, 1014, nullptr, 276, 166, 39, 14, TAB, "Кол-во плат"},
    {K::Label, N, "Кол-во плат", 275, 156, 41, 8, GRP},
    {K::Edit, 1015, nullptr, 113, 128, 49, 14, TAB, "Потребляемая мощность"},
    {K::Label, N, "Потребляемая мощность", 96, 117, 88, 8, GRP},
    {K::Edit, 1018, nullptr, 19, 167, 49, 14, TAB, "Vg1"},
    {K::Label, N, "Vg1", 19, 157, 14, 8, GRP},
    {K::Edit, 1019, nullptr, 79, 167, 49, 14, TAB, "Vg2"},
    {K::Label, N, "Vg2", 79, 157, 14, 8, GRP},
    {K::GroupBox, N, "Объемы элементов на шасси", 13, 148, 124, 40, CS_NONE},
    {K::Edit, 1020, nullptr, 151, 167, 32, 14, TAB, "Vgn"},
    {K::Label, N, "Vgn", 151, 157, 14, 8, GRP},
    {K::Edit, 1021, nullptr, 211, 167, 49, 14, TAB, "b"},
    {K::Label, N, "b", 211, 157, 8, 8, GRP},
    {K::GroupBox, N, "Параметры плат", 145, 148, 181, 40, CS_NONE},
    {K::Edit, 1022, nullptr, 26, 128, 49, 14, TAB, "Толщина кожуха"},
    {K::Label, N, "Толщина кожуха", 24, 117, 58, 8, GRP},
    {K::Edit, 1023, nullptr, 16, 207, 49, 14, TAB, "tc"},
    {K::Label, N, "tc", 18, 196, 8, 8, GRP},
    {K::Edit, 1024, nullptr, 74, 207, 49, 14, TAB, "tдоп"},
    {K::Label, N, "tдоп", 75, 196, 15, 8, GRP},
    {K::Edit, 1025, nullptr, 153, 207, 49, 14, TAB, "Расст-е от кр. пл. до кожуха (b0)"},
    {K::Label, N, "Расст-е от кр. пл. до кожуха (b0)", 127, 196, 110, 8, GRP},
    {K::Edit, 1016, nullptr, 229, 128, 49, 14, TAB, "Площадь всех отв-ий в кожухе"},
    {K::Label, N, "Площадь всех отв-ий в кожухе", 201, 117, 105, 8, GRP},
    {K::Label, N, "Ускор. своб. падения (g)", 242, 196, 84, 8, GRP},
    {K::Edit, 1026, nullptr, 252, 207, 49, 14, TAB, "Ускор. своб. падения (g)"},
};

// The size has to enclose the controls: the rightmost ones end at 276 + 50 = 326 of 333, the
// lowest at 207 + 14 = 221 of 235.
constexpr DialogTemplate kTemplate = {
    CSourceDataDlg::IDD, "Исходные данные", 333, 235, 8, "MS Sans Serif", kControls,
};

}  // namespace

// The reference is to a constant that lives as long as the program, so a dialog may keep it.
const DialogTemplate& SourceDataTemplate() {
    return kTemplate;
}

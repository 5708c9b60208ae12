#include "tables/sourcedatatemplate.h"

#include "suite/translatable.h"
#include "tables/resource.h"

namespace {

using K = ControlKind;
constexpr int N = kNoControlId;
constexpr unsigned TAB = CS_TABSTOP;
constexpr unsigned GRP = CS_GROUP;

// Template 130 in template order, which is also the tab order. Edit boxes carry
// the text of the label above them as their name for assistive tools. Every
// text is marked for the catalogues (context CSourceDataDlg), the symbols
// too, so that a language may write them its own way; the comments tell the
// translator how much room a text has.
constexpr DialogControl kControls[] = {
    //: The default push button, 50 dialog units wide (its margins included).
    {K::DefPushButton, IDOK, QT_TRANSLATE_NOOP("CSourceDataDlg", "Расчет"), 276, 19, 50, 14, TAB},
    //: A push button, 50 dialog units wide (its margins included).
    {K::PushButton, IDCANCEL, QT_TRANSLATE_NOOP("CSourceDataDlg", "Отмена"), 276, 38, 50, 14, TAB},
    //: A radio button, 47 dialog units wide with its round box.
    {K::AutoRadioButton, IDC_LAYOUT_CHASSIS, QT_TRANSLATE_NOOP("CSourceDataDlg", "на шасси"), 139,
     26, 47, 10, GRP},
    //: A radio button, 99 dialog units wide with its round box.
    {K::AutoRadioButton, IDC_LAYOUT_BOARDS,
     QT_TRANSLATE_NOOP("CSourceDataDlg", "на параллельных платах"), 139, 38, 99, 10, CS_NONE},
    //: The title of a group box, 130 dialog units wide.
    {K::GroupBox, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "Вид компоновки эл-ов в приборе"), 131, 16,
     130, 36, GRP},
    //: A radio button, 61 dialog units wide with its round box.
    {K::AutoRadioButton, IDC_CASE_SEALED, QT_TRANSLATE_NOOP("CSourceDataDlg", "Герметичный"), 29,
     26, 61, 10, GRP},
    //: A radio button, 80 dialog units wide with its round box.
    {K::AutoRadioButton, IDC_CASE_PERFORATED,
     QT_TRANSLATE_NOOP("CSourceDataDlg", "Перфорированный"), 29, 38, 80, 10, CS_NONE},
    //: The title of a group box, 92 dialog units wide.
    {K::GroupBox, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "Тип корпуса"), 21, 16, 92, 36, GRP},
    {K::Edit, IDC_CASE_LX, nullptr, 21, 84, 49, 14, TAB, "Lx"},
    {K::Edit, IDC_CASE_LZ, nullptr, 147, 84, 49, 14, TAB, "Lz"},
    {K::Edit, IDC_CASE_LY, nullptr, 86, 84, 49, 14, TAB, "Ly"},
    //: A label, 8 dialog units wide, on one line.
    {K::Label, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "Lx"), 21, 74, 8, 8, GRP},
    //: A label, 8 dialog units wide, on one line.
    {K::Label, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "Ly"), 86, 74, 8, 8, GRP},
    //: A label, 8 dialog units wide, on one line.
    {K::Label, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "Lz"), 148, 74, 8, 8, GRP},
    //: The title of a group box, 187 dialog units wide.
    {K::GroupBox, N,
     QT_TRANSLATE_NOOP("CSourceDataDlg", "Линейные размеры кожуха прибора (габариты)"), 16, 63, 187,
     43, CS_NONE},
    {K::Edit, IDC_BOARD_LX, nullptr, 217, 84, 29, 14, TAB, "lx"},
    //: A label, 8 dialog units wide, on one line.
    {K::Label, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "lx"), 218, 74, 8, 8, GRP},
    {K::Edit, IDC_BOARD_LY, nullptr, 250, 84, 29, 14, TAB, "ly"},
    //: A label, 8 dialog units wide, on one line.
    {K::Label, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "ly"), 251, 74, 8, 8, GRP},
    {K::Edit, IDC_BOARD_THICKNESS, nullptr, 282, 84, 29, 14, TAB, "толщина"},
    //: A label, 29 dialog units wide, on one line.
    {K::Label, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "толщина"), 283, 74, 29, 8, GRP},
    //: The title of a group box, 110 dialog units wide.
    {K::GroupBox, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "Размеры плат/шасси"), 212, 63, 110, 43,
     CS_NONE},
    {K::Edit, IDC_NBOARDS, nullptr, 276, 166, 39, 14, TAB, "Кол-во плат"},
    //: A label, 41 dialog units wide, on one line.
    {K::Label, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "Кол-во плат"), 275, 156, 41, 8, GRP},
    {K::Edit, IDC_P, nullptr, 113, 128, 49, 14, TAB, "Потребляемая мощность"},
    //: A label, 88 dialog units wide, on one line.
    {K::Label, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "Потребляемая мощность"), 96, 117, 88, 8,
     GRP},
    {K::Edit, IDC_VG1, nullptr, 19, 167, 49, 14, TAB, "Vg1"},
    //: A label, 14 dialog units wide, on one line.
    {K::Label, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "Vg1"), 19, 157, 14, 8, GRP},
    {K::Edit, IDC_VG2, nullptr, 79, 167, 49, 14, TAB, "Vg2"},
    //: A label, 14 dialog units wide, on one line.
    {K::Label, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "Vg2"), 79, 157, 14, 8, GRP},
    //: The title of a group box, 124 dialog units wide.
    {K::GroupBox, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "Объемы элементов на шасси"), 13, 148, 124,
     40, CS_NONE},
    {K::Edit, IDC_VGN, nullptr, 151, 167, 32, 14, TAB, "Vgn"},
    //: A label, 14 dialog units wide, on one line.
    {K::Label, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "Vgn"), 151, 157, 14, 8, GRP},
    {K::Edit, IDC_B, nullptr, 211, 167, 49, 14, TAB, "b"},
    //: A label, 8 dialog units wide, on one line.
    {K::Label, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "b"), 211, 157, 8, 8, GRP},
    //: The title of a group box, 181 dialog units wide.
    {K::GroupBox, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "Параметры плат"), 145, 148, 181, 40,
     CS_NONE},
    {K::Edit, IDC_CASE_THICKNESS, nullptr, 26, 128, 49, 14, TAB, "Толщина кожуха"},
    //: A label, 58 dialog units wide, on one line.
    {K::Label, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "Толщина кожуха"), 24, 117, 58, 8, GRP},
    {K::Edit, IDC_TC, nullptr, 16, 207, 49, 14, TAB, "tc"},
    //: A label, 8 dialog units wide, on one line.
    {K::Label, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "tc"), 18, 196, 8, 8, GRP},
    {K::Edit, IDC_TDOP, nullptr, 74, 207, 49, 14, TAB, "tдоп"},
    //: A label, 15 dialog units wide, on one line.
    {K::Label, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "tдоп"), 75, 196, 15, 8, GRP},
    {K::Edit, IDC_B0, nullptr, 153, 207, 49, 14, TAB, "Расст-е от кр. пл. до кожуха (b0)"},
    //: A label, 110 dialog units wide, on one line.
    {K::Label, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "Расст-е от кр. пл. до кожуха (b0)"), 127,
     196, 110, 8, GRP},
    {K::Edit, IDC_HOLES_AREA, nullptr, 229, 128, 49, 14, TAB, "Площадь всех отв-ий в кожухе"},
    //: A label, 105 dialog units wide, on one line.
    {K::Label, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "Площадь всех отв-ий в кожухе"), 201, 117,
     105, 8, GRP},
    //: A label, 84 dialog units wide, on one line.
    {K::Label, N, QT_TRANSLATE_NOOP("CSourceDataDlg", "Ускор. своб. падения (g)"), 242, 196, 84, 8,
     GRP},
    {K::Edit, IDC_G, nullptr, 252, 207, 49, 14, TAB, "Ускор. своб. падения (g)"},
};

constexpr DialogTemplate kTemplate = {
    IDD_SOURCEDATA,
    //: The caption of the input dialog.
    QT_TRANSLATE_NOOP("CSourceDataDlg", "Исходные данные"),
    333,
    235,
    8,
    "MS Sans Serif",
    kControls,
    WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
    kSourceDataContext,
};

}  // namespace

const DialogTemplate& SourceDataTemplate() {
    return kTemplate;
}

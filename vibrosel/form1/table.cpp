#include "form1/table.h"

#include "suite/translatable.h"

namespace form1 {
namespace {

const Font kWindowFont{"Times New Roman", 13};
const Font kBlack13{"Times New Roman", 13, false, true};
const Font kBold15{"Times New Roman", 15, true, true};
const Font kSans11{"MS Sans Serif", 11, false, true};
const Font kPanelFont{"MS Sans Serif", 19};

const Window kWindow{"Form1",
                     //: The window's caption, in its title bar.
                     QT_TRANSLATE_NOOP("Form1", "Vibroizolation"), 191, 107, 606, 407, 192, 192,
                     192, &kWindowFont, "MainMenu1"};

const PanelRow kPanel{"Panel1",
                      {0, 0, 597, 41},
                      //: The heading panel across the top, centred in 597 px of MS Sans
                      //: Serif 19 px; the four leading blanks move it a little to the right.
                      QT_TRANSLATE_NOOP("Form1", "    Выбор амортизаторов для виброизоляции блока"),
                      &kPanelFont};

// Input side.
const LabelRow kInputLabels[] = {
    {"Label1",
     {16, 50, 295, 17},
     /*: The heading of the inputs, bold 15 px: at most 352 px, up to the results. */
     QT_TRANSLATE_NOOP("Form1", "Введите значения следующих параметров"),
     &kBold15},
    {"Label2",
     {16, 84, 71, 15},
     /*: The caption of the mass, left of its edit box: at most 78 px. */
     QT_TRANSLATE_NOOP("Form1", "Масса блока"),
     &kBlack13},
    {"Label3",
     {152, 84, 11, 15},
     /*: The unit of the mass, right of its edit box. */ QT_TRANSLATE_NOOP("Form1", "кг"),
     &kBlack13},
    {"Label11",
     {18, 120, 12, 13},
     /*: The symbol of the absorber's stiffness, left of its edit box. */
     QT_TRANSLATE_NOOP("Form1", "Kz"),
     &kSans11},
    {"Label18",
     {16, 160, 48, 15},
     /*: The symbol of the distances of absorbers 1 and 2, left of its edit box: at most 80 px. */
     QT_TRANSLATE_NOOP("Form1", "Y1=Y2 = "),
     nullptr},
    {"Label19",
     {148, 160, 25, 15},
     /*: The unit of Y1, right of its edit box. */ QT_TRANSLATE_NOOP("Form1", "мм ;"),
     nullptr},
    {"Label20",
     {16, 192, 42, 15},
     /*: The symbol of the distances of absorbers 3 and 4, left of its edit box: at most 79 px. */
     QT_TRANSLATE_NOOP("Form1", "Y3=Y4="),
     nullptr},
    {"Label21",
     {146, 191, 21, 15},
     /*: The unit of Y3, right of its edit box. */ QT_TRANSLATE_NOOP("Form1", "мм."),
     nullptr},
    {"Label23",
     {16, 232, 178, 15},
     /*: The caption of the frequency range, first line: at most 368 px. */
     QT_TRANSLATE_NOOP("Form1", "Диапазон частот вибрационных"),
     nullptr},
    {"Label26",
     {16, 252, 68, 15},
     /*: The same, second line, left of "от": at most 72 px. */
     QT_TRANSLATE_NOOP("Form1", "воздействий"),
     nullptr},
    {"Label24",
     {88, 252, 15, 15},
     /*: "From", the lower frequency, left of its edit box: at most 27 px. */
     QT_TRANSLATE_NOOP("Form1", "от "),
     nullptr},
    {"Label22",
     {16, 280, 95, 15},
     /*: The caption of the vibration acceleration (in g), left of its edit box: at most 100 px. */
     QT_TRANSLATE_NOOP("Form1", "Виброускорение"),
     nullptr},
    {"Label4",
     {156, 280, 13, 15},
     /*: "To", the upper frequency, between two edit boxes: at most 20 px. */
     QT_TRANSLATE_NOOP("Form1", "до"),
     nullptr},
    {"Label5",
     {223, 281, 15, 15},
     /*: The unit of the frequency range, right of the last edit box. */
     QT_TRANSLATE_NOOP("Form1", "Гц"),
     nullptr},
};

// In Tab order: the first of them takes the focus. The default texts are
// written here with a full stop and shown as Regional() gives them. The
// names are for assistive tools: each edit box's caption.
const EditRow kEdits[] = {
    {"Edit1",
     {94, 80, 43, 25},
     "25",
     &kBold15,
     QT_TRANSLATE_NOOP("Form1", "Масса блока"),
     "Label2",
     vibrosel::Input::m},
    {"Edit6",
     {95, 116, 42, 23},
     "32.3",
     nullptr,
     QT_TRANSLATE_NOOP("Form1", "Kz"),
     "Label11",
     vibrosel::Input::Kz},
    {"Edit7",
     {96, 158, 41, 23},
     "150",
     nullptr,
     /*: The name of the edit box of Y1 for assistive tools. */ QT_TRANSLATE_NOOP("Form1", "Y1=Y2"),
     "Label18",
     vibrosel::Input::Y1},
    {"Edit8",
     {95, 189, 42, 23},
     "120",
     nullptr,
     /*: The name of the edit box of Y3 for assistive tools. */ QT_TRANSLATE_NOOP("Form1", "Y3=Y4"),
     "Label20",
     vibrosel::Input::Y3},
    {"Edit9",
     {115, 250, 33, 23},
     "30",
     nullptr,
     /*: The name of the edit box of the lower frequency for assistive tools. */
     QT_TRANSLATE_NOOP("Form1", "от"),
     "Label24",
     vibrosel::Input::f},
    {"Edit11",
     {116, 277, 33, 23},
     "10",
     nullptr,
     QT_TRANSLATE_NOOP("Form1", "Виброускорение"),
     "Label22",
     vibrosel::Input::a},
    {"Edit2", {176, 277, 41, 23}, "400", nullptr, QT_TRANSLATE_NOOP("Form1", "до"), "Label4"},
};

// Result side, all in the window font. A result label is named for
// assistive tools by its symbol; its text is the number and its unit.
const LabelRow kResultLabels[] = {
    {"Label15",
     {368, 52, 141, 15},
     /*: A heading of the results: at most 238 px, up to the window's edge. */
     QT_TRANSLATE_NOOP("Form1", "Нагрузка на амортизатор"),
     nullptr},
    {"Label8",
     {384, 72, 23, 15},
     /*: The symbol of the load on an absorber, left of its value: at most 26 px. */
     QT_TRANSLATE_NOOP("Form1", "Pa ="),
     nullptr},
    {"Label9",
     {410, 72, 6, 15},
     "0",
     nullptr,
     /*: A result's symbol, for assistive tools. */ QT_TRANSLATE_NOOP("Form1", "Pa"),
     vibrosel::Result::Pa,
     /*: The unit of the forces after the number: newtons, written with a Latin H. */
     QT_TRANSLATE_NOOP("Form1", " H")},
    {"Label12",
     {368, 100, 139, 15},
     /*: A heading of the results: at most 238 px. */
     QT_TRANSLATE_NOOP("Form1", "Реакции амортизаторов :"),
     nullptr},
    {"Label13",
     {384, 121, 52, 15},
     /*: The symbol of the reactions of absorbers 1 and 2, left of its value: at most 53 px. */
     QT_TRANSLATE_NOOP("Form1", "P1 = P2 = "),
     nullptr},
    {"Label14",
     {437, 121, 6, 15},
     "0",
     nullptr,
     QT_TRANSLATE_NOOP("Form1", "P1 = P2"),
     vibrosel::Result::P1,
     QT_TRANSLATE_NOOP("Form1", " H")},
    {"Label16",
     {384, 137, 52, 15},
     /*: The symbol of the reactions of absorbers 3 and 4, left of its value: at most 53 px. */
     QT_TRANSLATE_NOOP("Form1", "P3 = P4 = "),
     nullptr},
    {"Label17",
     {437, 137, 6, 15},
     "0",
     nullptr,
     QT_TRANSLATE_NOOP("Form1", "P3 = P4"),
     vibrosel::Result::P3,
     QT_TRANSLATE_NOOP("Form1", " H")},
    {"Label27",
     {368, 164, 122, 15},
     /*: A heading of the results: at most 238 px. */
     QT_TRANSLATE_NOOP("Form1", "Частотная расстройка"),
     nullptr},
    {"Label28",
     {384, 186, 20, 15},
     /*: The symbol of the frequency ratio, left of its value: at most 21 px. */
     QT_TRANSLATE_NOOP("Form1", "v = "),
     nullptr},
    {"Label29",
     {405, 186, 6, 15},
     "0",
     nullptr,
     QT_TRANSLATE_NOOP("Form1", "v"),
     vibrosel::Result::v},
    {"Label30",
     {368, 212, 177, 15},
     /*: A heading of the results: at most 238 px. */
     QT_TRANSLATE_NOOP("Form1", "Эффективность виброизоляции"),
     nullptr},
    {"Label31",
     {384, 236, 22, 15},
     /*: The symbol of the isolation efficiency, left of its value: at most 24 px. */
     QT_TRANSLATE_NOOP("Form1", "Э = "),
     nullptr},
    {"Label32",
     {408, 236, 6, 15},
     "0",
     nullptr,
     QT_TRANSLATE_NOOP("Form1", "Э"),
     vibrosel::Result::E, /*: The unit of the efficiency after the number. */
     QT_TRANSLATE_NOOP("Form1", " %")},
    {"Label43",
     {504, 235, 20, 15},
     /*: The symbol of the transmissibility, on the row of the efficiency, left of its value: at
        most 21 px. */
     QT_TRANSLATE_NOOP("Form1", "n = "),
     nullptr},
    {"Label33",
     {525, 236, 6, 15},
     "0",
     nullptr,
     QT_TRANSLATE_NOOP("Form1", "n"),
     vibrosel::Result::n},
    {"Label34",
     {368, 268, 218, 15},
     /*: A heading of the results: at most 238 px. */
     QT_TRANSLATE_NOOP("Form1", "Амплитуда возбуждающего колебания"),
     nullptr},
    {"Label35",
     {384, 288, 27, 15},
     /*: The symbol of the exciting amplitude, left of its value: at most 29 px. */
     QT_TRANSLATE_NOOP("Form1", "Za = "),
     nullptr},
    {"Label36",
     {413, 288, 6, 15},
     "0",
     nullptr,
     QT_TRANSLATE_NOOP("Form1", "Za"),
     vibrosel::Result::Za, /*: The unit of the amplitudes after the number: metres. */
     QT_TRANSLATE_NOOP("Form1", " м")},
    {"Label37",
     {368, 308, 178, 15},
     /*: A heading of the results: at most 238 px. */
     QT_TRANSLATE_NOOP("Form1", "Амплитуда перемещения блока"),
     nullptr},
    {"Label38",
     {384, 329, 27, 15},
     /*: The symbol of the unit's amplitude, left of its value: at most 29 px. */
     QT_TRANSLATE_NOOP("Form1", "Zв = "),
     nullptr},
    {"Label39",
     {413, 329, 6, 15},
     "0",
     nullptr,
     QT_TRANSLATE_NOOP("Form1", "Zв"),
     vibrosel::Result::Zv,
     QT_TRANSLATE_NOOP("Form1", " м")},
    {"Label40",
     {368, 348, 147, 15},
     /*: A heading of the results: at most 238 px. */
     QT_TRANSLATE_NOOP("Form1", "Вибрационная перегрузка"),
     nullptr},
    {"Label41",
     {384, 369, 23, 15},
     /*: The symbol of the vibration overload, left of its value: at most 29 px. */
     QT_TRANSLATE_NOOP("Form1", "nв ="),
     nullptr},
    {"Label42",
     {413, 369, 6, 15},
     "0",
     nullptr,
     QT_TRANSLATE_NOOP("Form1", "nв"),
     vibrosel::Result::nv},
};

//: The menu bar's drop-down menu.
const MenuRow kAction{"N1", QT_TRANSLATE_NOOP("Form1", "Действие")};
//: The menu item that computes the results (F9).
const MenuRow kCalculate{"N2", QT_TRANSLATE_NOOP("Form1", "Расчет")};
//: The menu item that tells what the program computes.
const MenuRow kInfo{"N3", QT_TRANSLATE_NOOP("Form1", "Инфо")};
//: The command on the menu bar that ends the program.
const MenuRow kExit{"N4", QT_TRANSLATE_NOOP("Form1", "Выход")};

}  // namespace

//: The notice when the mass is left empty (the Russian keeps an old misprint
//: that users know).
const char* const kEmptyMassNotice = QT_TRANSLATE_NOOP("Form1", "Поля не дложны быть пустыми");

//: What "Инфо" shows, line by line: %1 is the decimal separator, %2 the
//: figure 32.3 written with it, %3 the version.
const char* const kInfoText = QT_TRANSLATE_NOOP(
    "Form1",
    "Выбор амортизаторов для виброизоляции блока на четырёх амортизаторах.\n"
    "Исходные данные: масса блока (кг), жёсткость амортизатора Kz (кН/м), "
    "расстояния Y1=Y2 и Y3=Y4 от центра масс (мм), нижняя частота вибрации «от» (Гц), "
    "виброускорение (в единицах g); верхняя частота «до» в расчёт не входит.\n"
    "Результаты: нагрузка на амортизатор Pa и реакции амортизаторов (Н), частотная "
    "расстройка v и коэффициент передачи n (безразмерные), эффективность виброизоляции "
    "Э (%), амплитуды Za и Zв (м), вибрационная перегрузка nв (в единицах g).\n"
    "Числа вводятся с десятичным разделителем «%1» (например, %2).\n"
    "Версия %3");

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

std::string InfoText(std::string_view text, std::string_view separator, std::string_view version) {
    const std::string example = Regional("32.3", separator);
    const std::string_view arguments[] = {separator, example, version};
    std::string info;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '3') {
            info.append(arguments[text[i + 1] - '1']);
            ++i;
        } else {
            info.push_back(text[i]);
        }
    }
    return info;
}

}  // namespace form1

/*
 * Holds the program's texts and swaps them for a translation. Each text is a CP866 constant,
 * kSources pairs it with its id, and a compile-time check makes that id usable as an array index.
 * SetCatalogue fills the parallel table chosenTexts from kSources, through the catalogue if there
 * is one, and Tr then reads a single slot. The catalogue pointer, that table and a serial number
 * are state shared by the whole process; the table starts out with the source texts, so Tr needs
 * no set-up call.
 */
#include "core/texts.h"

#include <array>

#include "core/cp866.h"

namespace relcalc {
namespace {

// The texts as the code holds them, converted to CP866 while compiling.

constexpr Cp866Text kTitle = "   ***  РАСЧЕТ НАДЕЖНОСТИ РЭА НА ЭВМ  ***";
constexpr Cp866Text kTableHead = " N           НАИМЕНОВАНИЕ           КОЛ-ВО  К/НАГР";

// The help text says "D" and a type number for a correction while the
// dialogue asks "Y"/"N" and a number; users know the text as it stands.
constexpr Cp866Text kHelpPage1 =
    "   ПЕРЕД РАСЧЕТОМ НАДЕЖНОСТИ ИЗДЕЛИЯ ВЫПОЛНЯЕТСЯ ВЫЧИСЛЕНИЕ КОЭФ-\n"
    "ФИЦИЕНТОВ НАГРУЗКИ ЕГО АКТИВНЫХ И ПАССИВНЫХ ЭЛЕМЕНТОВ ПО ПРИНЦИПИ-\n"
    "АЛЬНОЙ СХЕМЕ И ГРУППИРОВКА ЭТИХ ЭЛЕМЕНТОВ ПО ТИПАМ i И ГРУППАМ j \n"
    "С ОДИНАКОВЫМИ КОЭФФИЦИЕНТАМИ НАГРУЗКИ Kij В КАЖДОМ i-М ТИПЕ.\n"
    "   ДЛЯ МИКРОСХЕМЫ КОЭФФИЦИЕНТОМ НАГРУЗКИ ЯВЛЯЕТСЯ ОТНОШЕНИЕ ЧИСЛА \n"
    "МИКРОСХЕМ НА ЕЕ ВЫХОДЕ, К ПРЕДЕЛЬНО ДОПУСТИМОМУ ПО ТУ.\n"
    "   У РЕЗИСТОРОВ, ТРАНЗИСТОРОВ И ДИОДОВ КОЭФФИЦИЕНТОМ НАГРУЗКИ ЯВЛЯ-\n"
    "ЕТСЯ ОТНОШЕНИЕ РАССЕИВАЕМОЙ МОЩНОСТИ К ПРЕДЕЛЬНО ДОПУСТИМОЙ ПО ТУ.\n"
    "   У КОНДЕНСАТОРОВ КОЭФФИЦИЕНТОМ НАГРУЗКИ ЯВЛЯЕТСЯ ОТНОШЕНИЕ ПРИЛО-\n"
    "ЖЕННОГО НАПРЯЖЕНИЯ К ПРЕДЕЛЬНО ДОПУСТИМОМУ ПО ТУ.\n"
    "   ДЛЯ ОПРЕДЕЛЕНИЯ МОЩНОСТИ РЕЗИСТОРОВ ИМПУЛЬСНЫХ СХЕМ ИХ ТОКИ И \n"
    "НАПРЯЖЕНИЯ РАССЧИТЫВАЮТСЯ ПРИ ОТКРЫТЫХ СОСТОЯНИЯХ СВЯЗАННЫХ С НИМИ\n"
    "ТРАНЗИСТОРОВ ИЛИ МИКРОСХЕМ.\n"
    "   ДЛЯ УЧЕТА ИМПУЛЬСНОГО ХАРАКТЕРА НАГРУЗКИ ПОЛУЧЕННАЯ МОЩНОСТЬ УМ-\n"
    "НОЖАЕТСЯ НА ОТНОШЕНИЕ ДЛИТЕЛЬНОСТИ ИМПУЛЬСА К ЕГО СКВАЖНОСТИ.\n"
    "   ПРИ РАСЧЕТЕ НАДЕЖНОСТИ ИЗДЕЛИЯ НА ЭВМ ДЛЯ ЭЛЕМЕНТОВ КАЖДОГО i-ГО\n"
    "ТИПА ВВОДЯТСЯ ЧИСЛО ЭЛЕМЕНТОВ Nij И КОЭФФИЦИЕНТ НАГРУЗКИ Kij ДЛЯ КА-\n"
    "ЖДОЙ j-Й ГРУППЫ.\n"
    "                            <ENTER>";
// Adjacent literals join into one text. Each line but the last ends in a line feed, so a page of n
// lines holds n - 1 of them and ends right after "<ENTER>".
constexpr Cp866Text kHelpPage2 =
    "   ПЕРЕД ВВОДОМ ДАННЫХ ДЛЯ ЭЛЕМЕНТОВ СЛЕДУЮЩЕГО ТИПА НЕОБХОДИМО\n"
    "ВВЕСТИ \"0\".\n"
    "   ПОСЛЕ ВВОДА ВСЕХ ДАННЫХ ПРЕДЛАГАЕТСЯ ИСПРАВЛЕНИЕ ДАННЫХ ДЛЯ ВЫБ-\n"
    "РАННОГО ТИПА ЭЛЕМЕНТОВ. ДЛЯ ЭТОГО НАДО ВВЕСТИ \"D\" И НОМЕР ТИПА ЭЛЕ-\n"
    "МЕНТОВ.  В СЛУЧАЕ ОТКАЗА ОТ КОРРЕКЦИИ ДАННЫХ ВВОДИТСЯ \"N\".\n"
    "   ЗАТЕМ ВВОДИТСЯ МАКСИМАЛЬНАЯ РАБОЧАЯ ТЕМПЕРАТУРА СРЕДЫ Ts И ПЕРЕ-\n"
    "ГРЕВ Tp, ПОЛУЧЕННЫЕ ПРИ РАСЧЕТЕ ТЕПЛОВОГО РЕЖИМА БЛОКА И НЕОБХОДИ-\n"
    "МЫЕ ДЛЯ УЧЕТА ИЗМЕНЕНИЯ ВВЕДЕННЫХ ЗНАЧЕНИЙ ИНТЕНСИВНОСТЕЙ ОТКАЗА В\n"
    "ЗАВИСИМОСТИ ОТ ТЕМПЕРАТУРЫ НАГРЕТОЙ ЗОНЫ БЛОКА, А ТАКЖЕ ВРЕМЯ T ДЛЯ\n"
    "ОПРЕДЕЛЕНИЯ ВЕРОЯТНОСТИ БЕЗОТКАЗНОЙ РАБОТЫ ИЗДЕЛИЯ P(T).\n"
    "   РЕЗУЛЬТАТЫ РАСЧЕТА МОГУТ ВЫВОДИТСЯ НА ЭКРАН, ПЕЧАТЬ ИЛИ В ФАЙЛ И\n"
    "ВКЛЮЧАЮТ ИНТЕНСИВНОСТИ ОТКАЗОВ ЭЛЕМЕНТОВ Li ПО ИХ ТИПАМ , А ТАКЖЕ\n"
    "МАКСИМАЛЬНЫЕ, СРЕДНИЕ И МИНИМАЛЬНЫЕ ИНТЕНСИВНОСТЬ ОТКАЗА L, НАРАБОТ-\n"
    "КУ НА ОТКАЗ И ВЕРОЯТНОСТЬ БЕЗОТКАЗНОЙ РАБОТЫ ДЛЯ ВСЕГО ИЗДЕЛИЯ В ЦЕ-\n"
    "ЛОМ To.\n"
    "                              <ENTER>";
// The symbols match the computed results: 273+Ts+Tp is zoneTemp, To=1/L is mtbf and Exp(-L*T) is
// probability. A change to those formulas in ComputeReliability has to reach this page and its
// translations too.
constexpr Cp866Text kHelpPage3 =
    "                      ОСНОВНЫЕ СООТНОШЕНИЯ:\n"
    "\n"
    "1. СУММАРНАЯ ИНТЕНСИВНОСТЬ ОТКАЗА:\n"
    "\n"
    "  L=Sumi(Li*(1+Ai*(273+Ts+Tp))*Sumj(Nij*Kij)/Sumj(Nij)),\n"
    "\n"
    "  ГДЕ Sumi - СУММА ПО i, Sumj - СУММА ПО j,\n"
    "        Ai - КОЭФФ-Т УЧЕТА ТЕМПЕРАТУРЫ НАГРЕТОЙ ЗОНЫ БЛОКА,\n"
    "        Li - ИНТЕНСИВНОСТЬ ОТКАЗА ЭЛЕМЕНТОВ i-ГО ТИПА,\n"
    "        Ai - КОЭФФИЦИЕНТ УЧЕТА ВЛИЯНИЯ ТЕМПЕРАТУРЫ НА Li,\n"
    "       Nij - ЧИСЛО ЭЛЕМЕНТОВ i-ГО ТИПА В j-Й ГРУППЕ,\n"
    "       Kij - КОЭФФИЦИЕНТ НАГРУЗКИ ЭЛЕМЕНТА i-ГО ТИПА \n"
    "             В j-Й ГРУППЕ,\n"
    "        Ts - МАКСИМАЛЬНАЯ РАБОЧАЯ ТЕМПЕРАТУРА СРЕДЫ,\n"
    "        Tp - ТЕМПЕРАТУРА ПЕРЕГРЕВА НАГРЕТОЙ ЗОНЫ ИЗДЕЛИЯ.\n"
    "\n"
    "2. НАРАБОТКА НА ОТКАЗ:       To=1/L;\n"
    "\n"
    "3. ВЕРОЯТНОСТЬ БЕЗОТКАЗНОЙ РАБОТЫ:   P(T)=Exp(-L*T);\n"
    "  ГДЕ    T - ВРЕМЯ РАБОТЫ ИЗДЕЛИЯ.\n"
    "                                 <ENTER>";

constexpr Cp866Text kAgainQuestion = "ЕЩЕ РАЗ ПРОСМОТРЕТЬ ТЕКСТ? <Y/N> ";
constexpr Cp866Text kSaveQuestion = "ВЫВЕСТИ НА ДИСК ТЕКСТ? <Y/N> ";
constexpr Cp866Text kFileNameQuestion = "ВВЕДИТЕ ИМЯ ФАЙЛА =>";
constexpr Cp866Text kPerformerQuestion = " ВВЕДИТЕ ФАМИЛИЮ, ИНИЦИАЛЫ И НОМЕР ГРУППЫ ПОЛЬЗОВАТЕЛЯ:";

// A blank, the name, full stops up to 32 characters: the screens show a
// name up to its first full stop, the report all of it. Row 11 writes a
// straight double quote in place of the hard sign.
constexpr Cp866Text kTypeName1 = " ИНТЕГРАЛЬНЫЕ МИКРОСХЕМЫ........";
// TypeName finds a row's text by adding row - 1 to kTypeName1, so the eleven ids have to stay
// together and in catalogue order; row 2 gives this one.
constexpr Cp866Text kTypeName2 = " РЕЗИСТОРЫ МЛТ..................";
constexpr Cp866Text kTypeName3 = " РЕЗИСТОРЫ ПЭВ..................";
constexpr Cp866Text kTypeName4 = " ПОТЕНЦИОМЕТРЫ..................";
constexpr Cp866Text kTypeName5 = " ПЕРЕКЛЮЧАТЕЛИ КНОПОЧНЫЕ........";
constexpr Cp866Text kTypeName6 = " ТРАНЗИСТОРЫ....................";
constexpr Cp866Text kTypeName7 = " ДИОДЫ..........................";
constexpr Cp866Text kTypeName8 = " КОНДЕНСАТОРЫ КЕРАМИЧЕСКИЕ......";
// The longest name: with its leading blank it takes 31 characters, which leaves room for just one
// full stop within the 32.
constexpr Cp866Text kTypeName9 = " КОНДЕНСАТОРЫ ЭЛЕКТРОЛИТИЧЕСКИЕ.";
constexpr Cp866Text kTypeName10 = " ПАЯНЫЕ СОЕДИНЕНИЯ..............";
constexpr Cp866Text kTypeName11 = " РАЗ\"ЕМЫ........................";

// Asks for the size of one group with equal load. The hint below names 0 as the answer when there
// is none, which help page 2 gives as the way on to the next type.
constexpr Cp866Text kGroupCountQuestion =
    " ВВЕДИТЕ  КОЛИЧЕСТВО ЭЛЕМЕНТОВ С РАВНЫМ КОЭФФ-ТОМ НАГРУЗКИ:";
// The trailing blanks cover what longer earlier questions left on row 20.
constexpr Cp866Text kGroupCountHint = "       (ЕСЛИ НЕТ, ВВЕСТИ НОЛЬ)                    ";
constexpr Cp866Text kGroupLoadQuestion = " ВВЕДИТЕ  КОЭФФИЦИЕНТ НАГРУЗКИ ЭТИХ ЭЛЕМЕНТОВ: ";
constexpr Cp866Text kCorrectQuestion = "ИСПРАВИТЬ ? (Y/N)=>";
constexpr Cp866Text kRowQuestion = "НОМЕР ИСПРАВЛЯЕМОГО ЭЛЕМЕНТА ";
constexpr Cp866Text kCountQuestion = " ВВЕДИТЕ КОЛИЧЕСТВО :";
constexpr Cp866Text kTsQuestion = " ВВЕДИТЕ  МАКСИМАЛЬНУЮ РАБОЧУЮ ТЕМПЕРАТУРУ ИЗДЕЛИЯ ";
constexpr Cp866Text kTpQuestion = " ВВЕДИТЕ  ТЕМПЕРАТУРУ ПЕРЕГРЕВА НАГРЕТОЙ ЗОНЫ  ";
constexpr Cp866Text kTQuestion = " ВВЕДИТЕ  ВРЕМЯ ДЛЯ ВЕРОЯТНОСТИ БЕЗОТКАЗНОЙ РАБОТЫ ";

constexpr Cp866Text kDeviceQuestion = "      УКАЖИТЕ НОМЕР УСТРОЙСТВА ВЫВОДА:";
// The digit to type is part of the wording here and in kFileChoice, so a translation has to keep
// each digit with its device.
constexpr Cp866Text kPrinterChoice = "1 - ПЕЧАТЬ,";
constexpr Cp866Text kFileChoice = "2 - В ФАЙЛ";

constexpr Cp866Text kPerformerLabel = "ИСПОЛНИТЕЛЬ: ";
constexpr Cp866Text kResultsHead = " РЕЗУЛЬТАТЫ РАСЧЕТА:";
constexpr Cp866Text kFailureRateColumn = "   ИНТ/ОТК ";
constexpr Cp866Text kTotalsTitle = " ТАБЛИЦА ОБЩИХ ПОКАЗАТЕЛЕЙ НАДЕЖНОСТИ ИЗДЕЛИЯ РЭА";
constexpr Cp866Text kTotalsTs = "  ПРИ РАБОЧЕЙ ТЕМПЕРАТУРЕ Ts=";
// The leading blank parts these words from the number that belongs after "Ts=" in the text before.
constexpr Cp866Text kTotalsTp = " И ПЕРЕГРЕВЕ Tp=";
constexpr Cp866Text kTotalsHead = " ЗН/ПОК    Lams (1/час)   To (час)        Pботкраб  ";
// "Endless": a mean time between failures without a finite value.
constexpr Cp866Text kEndless = "БЕСКОН.";
constexpr Cp866Text kTimeTitle = "ЗАВИСИМОСТЬ ВЕРОЯТНОСТИ БЕЗОТКАЗНОЙ РАБОТЫ ОТ ВРЕМЕНИ";
constexpr Cp866Text kTimeHead = "ЗН/ЧАСЫ";

// The blanks between the words of the unit are no-break spaces, which the
// message is never broken at.
constexpr Cp866Text kTooSmall =
    "relcalc: терминал слишком мал: %1 (столбцов\u00A0x\u00A0строк), нужно не менее %2.";
constexpr Cp866Text kTooSmallWhatToDo = "Увеличьте окно терминала или нажмите Ctrl-C, чтобы выйти.";
// Before the system's reason why the terminal's modes cannot be set.
constexpr Cp866Text kUnusableTerminal = "relcalc: терминал нельзя использовать: ";
// The menu entry keeps its terminal window open after the end until Enter.
constexpr Cp866Text kClosingPrompt = "Нажмите Enter, чтобы закрыть это окно.";

// The picture: words in the case of running text, beside the symbols the
// program keeps (P(t), T, To, L, MIN, MDL, MAX) and its figures.
constexpr Cp866Text kPlotTitle = "Надежность изделия: P(t) и доли типов элементов";
constexpr Cp866Text kPlotCurvesTitle = "Вероятность безотказной работы P(t)";
// The five points are the timePoints of the result, k = 0 to 4. Their number is spelled out in the
// wording, so it does not follow a change of that array.
constexpr Cp866Text kPlotTableTitle = "Пять точек таблицы отчета, от 0 до T";
// MDL is the mean estimate, e = 1: the shares named here are those of TypeTerm in totalRate[1],
// not in the minimal or maximal total.
constexpr Cp866Text kPlotSharesTitle = "Доли типов элементов в интенсивности отказа L (MDL)";
constexpr Cp866Text kPlotHours = "t, час";
// A figure under this label stands for a thousand times as many hours, so 20 means 20000; under
// the next label it stands for a million times as many.
constexpr Cp866Text kPlotThousandHours = "t, тыс. час";
constexpr Cp866Text kPlotMillionHours = "t, млн час";
constexpr Cp866Text kPlotHourUnit = "час";
// In percent: a type whose term is 2e-6 in a total of 8e-6 has a share of 25.
constexpr Cp866Text kPlotShareAxis = "доля в L, %";
// Without elements every term is 0, so L is 0 and Exp(-L*T) is 1 at whatever time; there is also
// no total to take shares of.
constexpr Cp866Text kPlotNoElements = "Элементов нет: отказов нет, P(t) = 1.";

// One row of the list below. The view points into a constant of this file, which lives as long as
// the program, so it can be handed out without a copy. The id serves the order check alone, as
// lookups go by position.
struct Source {
    TextId id;
    std::string_view text;
};

// A new text needs three things: its constant above, its TextId before kCount, and its entry here
// at the same position as in the enumeration. The build stops if the entry is left out or
// misplaced.
constexpr Source kSources[] = {
    {TextId::kTitle, kTitle},
    {TextId::kTableHead, kTableHead},
    {TextId::kHelpPage1, kHelpPage1},
    {TextId::kHelpPage2, kHelpPage2},
    {TextId::kHelpPage3, kHelpPage3},
    {TextId::kAgainQuestion, kAgainQuestion},
    {TextId::kSaveQuestion, kSaveQuestion},
    {TextId::kFileNameQuestion, kFileNameQuestion},
    {TextId::kPerformerQuestion, kPerformerQuestion},
    {TextId::kTypeName1, kTypeName1},
    {TextId::kTypeName2, kTypeName2},
    {TextId::kTypeName3, kTypeName3},
    {TextId::kTypeName4, kTypeName4},
    {TextId::kTypeName5, kTypeName5},
    {TextId::kTypeName6, kTypeName6},
    {TextId::kTypeName7, kTypeName7},
    {TextId::kTypeName8, kTypeName8},
    {TextId::kTypeName9, kTypeName9},
    {TextId::kTypeName10, kTypeName10},
    {TextId::kTypeName11, kTypeName11},
    {TextId::kGroupCountQuestion, kGroupCountQuestion},
    {TextId::kGroupCountHint, kGroupCountHint},
    {TextId::kGroupLoadQuestion, kGroupLoadQuestion},
    {TextId::kCorrectQuestion, kCorrectQuestion},
    {TextId::kRowQuestion, kRowQuestion},
    {TextId::kCountQuestion, kCountQuestion},
    {TextId::kTsQuestion, kTsQuestion},
    {TextId::kTpQuestion, kTpQuestion},
    {TextId::kTQuestion, kTQuestion},
    {TextId::kDeviceQuestion, kDeviceQuestion},
    {TextId::kPrinterChoice, kPrinterChoice},
    {TextId::kFileChoice, kFileChoice},
    {TextId::kPerformerLabel, kPerformerLabel},
    {TextId::kResultsHead, kResultsHead},
    {TextId::kFailureRateColumn, kFailureRateColumn},
    {TextId::kTotalsTitle, kTotalsTitle},
    {TextId::kTotalsTs, kTotalsTs},
    {TextId::kTotalsTp, kTotalsTp},
    {TextId::kTotalsHead, kTotalsHead},
    {TextId::kEndless, kEndless},
    {TextId::kTimeTitle, kTimeTitle},
    {TextId::kTimeHead, kTimeHead},
    {TextId::kTooSmall, kTooSmall},
    {TextId::kTooSmallWhatToDo, kTooSmallWhatToDo},
    {TextId::kUnusableTerminal, kUnusableTerminal},
    {TextId::kClosingPrompt, kClosingPrompt},
    {TextId::kPlotTitle, kPlotTitle},
    {TextId::kPlotCurvesTitle, kPlotCurvesTitle},
    {TextId::kPlotTableTitle, kPlotTableTitle},
    {TextId::kPlotSharesTitle, kPlotSharesTitle},
    {TextId::kPlotHours, kPlotHours},
    {TextId::kPlotThousandHours, kPlotThousandHours},
    {TextId::kPlotMillionHours, kPlotMillionHours},
    {TextId::kPlotHourUnit, kPlotHourUnit},
    {TextId::kPlotShareAxis, kPlotShareAxis},
    {TextId::kPlotNoElements, kPlotNoElements},
};

// Every text once, in the order of TextId, so that an id is its index.
constexpr bool EveryTextInOrder() {
    // Comes first so that the loop cannot index past the end of a list that is too short.
    if (std::size(kSources) != kTextCount) return false;
    for (std::size_t i = 0; i < kTextCount; ++i) {
        // Were kTableHead listed before kTitle, entry 0 would carry id 1 and the check would fail.
        // With the sizes equal, a doubled id fails as well, since one of its two places is wrong.
        if (static_cast<std::size_t>(kSources[i].id) != i) return false;
    }
    return true;
}
static_assert(EveryTextInOrder(), "kSources lists every TextId once, in order");

// Keeps the views and drops the ids. Being constexpr, it can supply the starting value of
// chosenTexts at compile time.
constexpr std::array<std::string_view, kTextCount> SourceTexts() {
    std::array<std::string_view, kTextCount> texts;
    for (std::size_t i = 0; i < kTextCount; ++i)
        texts[i] = kSources[i].text;
    return texts;
}

// The language is the process's, like its locale: chosen once at start (the
// tests choose again), and the texts of the code until then.
const suite::Catalogue* chosenCatalogue = nullptr;
// constinit makes the compiler refuse a start value that needs code at run time, so even
// initialisers of other globals can call Tr. The table itself stays writable for SetCatalogue.
constinit std::array<std::string_view, kTextCount> chosenTexts = SourceTexts();
unsigned languageSerial = 0;

// kCount is no text: its index is one past the end of both tables, and no lookup here checks for
// it.
std::size_t Index(TextId id) {
    return static_cast<std::size_t>(id);
}

}  // namespace

// Reads kSources, which never changes, so the answer is the same whatever language is chosen.
std::string_view SourceText(TextId id) {
    return kSources[Index(id)].text;
}

// The view is the one in the table at the time of the call. A later SetCatalogue replaces the
// table's views but not those already handed out, so a caller that keeps one goes on showing the
// former language.
std::string_view Tr(TextId id) {
    return chosenTexts[Index(id)];
}

// Translates from kSources each time, never from chosenTexts, so going from one language to
// another does not look up a text that is already translated. With nullptr the source texts come
// back.
void SetCatalogue(const suite::Catalogue* catalogue) {
    chosenCatalogue = catalogue;
    for (std::size_t i = 0; i < kTextCount; ++i)
        chosenTexts[i] = catalogue ? catalogue->Translate(kSources[i].text) : kSources[i].text;
    // Counts each call, even one that sets the same catalogue again, so a changed number does not
    // prove that the texts differ.
    ++languageSerial;
}

// A language that is not found has to arrive in SetCatalogue as nullptr, which it takes as the
// choice of the source texts.
void SetLanguage(std::string_view language) {
    SetCatalogue(suite::FindCatalogue(Catalogues(), language));
}

const suite::Catalogue* ChosenCatalogue() {
    return chosenCatalogue;
}

// To be kept beside anything built from the texts and compared for equality: a different number
// means build again. It is 0 until the first choice, so 0 stands for the source texts.
unsigned LanguageSerial() {
    return languageSerial;
}

}  // namespace relcalc

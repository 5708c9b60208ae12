<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>Form1</name>
    <message>
        <source>Vibroizolation</source>
        <extracomment>The window&apos;s caption, in its title bar.</extracomment>
        <translation>Vibration isolation</translation>
    </message>
    <message>
        <source>    Выбор амортизаторов для виброизоляции блока</source>
        <extracomment>The heading panel across the top, centred in 597 px of MS Sans Serif 19 px; the four leading blanks move it a little to the right.</extracomment>
        <translation>    Choice of shock absorbers for the vibration isolation of a unit</translation>
    </message>
    <message>
        <source>Введите значения следующих параметров</source>
        <extracomment>The heading of the inputs, bold 15 px: at most 352 px, up to the results.</extracomment>
        <translation>Enter the values of the following parameters</translation>
    </message>
    <message>
        <source>Масса блока</source>
        <extracomment>The caption of the mass, left of its edit box: at most 78 px.</extracomment>
        <translation>Unit mass</translation>
    </message>
    <message>
        <source>кг</source>
        <extracomment>The unit of the mass, right of its edit box.</extracomment>
        <translation>kg</translation>
    </message>
    <message>
        <source>Kz</source>
        <extracomment>The symbol of the absorber&apos;s stiffness, left of its edit box.</extracomment>
        <translation>Kz</translation>
    </message>
    <message>
        <source>Y1=Y2 = </source>
        <extracomment>The symbol of the distances of absorbers 1 and 2, left of its edit box: at most 80 px.</extracomment>
        <translation>Y1=Y2 = </translation>
    </message>
    <message>
        <source>мм ;</source>
        <extracomment>The unit of Y1, right of its edit box.</extracomment>
        <translation>mm ;</translation>
    </message>
    <message>
        <source>Y3=Y4=</source>
        <extracomment>The symbol of the distances of absorbers 3 and 4, left of its edit box: at most 79 px.</extracomment>
        <translation>Y3=Y4=</translation>
    </message>
    <message>
        <source>мм.</source>
        <extracomment>The unit of Y3, right of its edit box.</extracomment>
        <translation>mm.</translation>
    </message>
    <message>
        <source>Диапазон частот вибрационных</source>
        <extracomment>The caption of the frequency range, first line: at most 368 px.</extracomment>
        <translation>Frequency range of the</translation>
    </message>
    <message>
        <source>воздействий</source>
        <extracomment>The same, second line, left of &quot;от&quot;: at most 72 px.</extracomment>
        <translation>vibration</translation>
    </message>
    <message>
        <source>от </source>
        <extracomment>&quot;From&quot;, the lower frequency, left of its edit box: at most 27 px.</extracomment>
        <translation>from</translation>
    </message>
    <message>
        <source>Виброускорение</source>
        <extracomment>The caption of the vibration acceleration (in g), left of its edit box: at most 100 px.</extracomment>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>до</source>
        <extracomment>&quot;To&quot;, the upper frequency, between two edit boxes: at most 20 px.</extracomment>
        <translation>to</translation>
    </message>
    <message>
        <source>Гц</source>
        <extracomment>The unit of the frequency range, right of the last edit box.</extracomment>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Y1=Y2</source>
        <extracomment>The name of the edit box of Y1 for assistive tools.</extracomment>
        <translation>Y1=Y2</translation>
    </message>
    <message>
        <source>Y3=Y4</source>
        <extracomment>The name of the edit box of Y3 for assistive tools.</extracomment>
        <translation>Y3=Y4</translation>
    </message>
    <message>
        <source>от</source>
        <extracomment>The name of the edit box of the lower frequency for assistive tools.</extracomment>
        <translation>from</translation>
    </message>
    <message>
        <source>Нагрузка на амортизатор</source>
        <extracomment>A heading of the results: at most 238 px, up to the window&apos;s edge.</extracomment>
        <translation>Load on one absorber</translation>
    </message>
    <message>
        <source>Pa =</source>
        <extracomment>The symbol of the load on an absorber, left of its value: at most 26 px.</extracomment>
        <translation>Pa =</translation>
    </message>
    <message>
        <source>Pa</source>
        <extracomment>A result&apos;s symbol, for assistive tools.</extracomment>
        <translation>Pa</translation>
    </message>
    <message>
        <source> H</source>
        <extracomment>The unit of the forces after the number: newtons, written with a Latin H.</extracomment>
        <translation> N</translation>
    </message>
    <message>
        <source>Реакции амортизаторов :</source>
        <extracomment>A heading of the results: at most 238 px.</extracomment>
        <translation>Reactions of the absorbers :</translation>
    </message>
    <message>
        <source>P1 = P2 = </source>
        <extracomment>The symbol of the reactions of absorbers 1 and 2, left of its value: at most 53 px.</extracomment>
        <translation>P1 = P2 = </translation>
    </message>
    <message>
        <source>P1 = P2</source>
        <translation>P1 = P2</translation>
    </message>
    <message>
        <source>P3 = P4 = </source>
        <extracomment>The symbol of the reactions of absorbers 3 and 4, left of its value: at most 53 px.</extracomment>
        <translation>P3 = P4 = </translation>
    </message>
    <message>
        <source>P3 = P4</source>
        <translation>P3 = P4</translation>
    </message>
    <message>
        <source>Частотная расстройка</source>
        <extracomment>A heading of the results: at most 238 px.</extracomment>
        <translation>Frequency ratio</translation>
    </message>
    <message>
        <source>v = </source>
        <extracomment>The symbol of the frequency ratio, left of its value: at most 21 px.</extracomment>
        <translation>v = </translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Эффективность виброизоляции</source>
        <extracomment>A heading of the results: at most 238 px.</extracomment>
        <translation>Isolation efficiency</translation>
    </message>
    <message>
        <source>Э = </source>
        <extracomment>The symbol of the isolation efficiency, left of its value: at most 24 px.</extracomment>
        <translation>E = </translation>
    </message>
    <message>
        <source>Э</source>
        <translation>E</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>The unit of the efficiency after the number.</extracomment>
        <translation> %</translation>
    </message>
    <message>
        <source>n = </source>
        <extracomment>The symbol of the transmissibility, on the row of the efficiency, left of its value: at most 21 px.</extracomment>
        <translation>n = </translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Амплитуда возбуждающего колебания</source>
        <extracomment>A heading of the results: at most 238 px.</extracomment>
        <translation>Amplitude of the exciting vibration</translation>
    </message>
    <message>
        <source>Za = </source>
        <extracomment>The symbol of the exciting amplitude, left of its value: at most 29 px.</extracomment>
        <translation>Za = </translation>
    </message>
    <message>
        <source>Za</source>
        <translation>Za</translation>
    </message>
    <message>
        <source> м</source>
        <extracomment>The unit of the amplitudes after the number: metres.</extracomment>
        <translation> m</translation>
    </message>
    <message>
        <source>Амплитуда перемещения блока</source>
        <extracomment>A heading of the results: at most 238 px.</extracomment>
        <translation>Displacement amplitude of the unit</translation>
    </message>
    <message>
        <source>Zв = </source>
        <extracomment>The symbol of the unit&apos;s amplitude, left of its value: at most 29 px.</extracomment>
        <translation>Zv = </translation>
    </message>
    <message>
        <source>Zв</source>
        <translation>Zv</translation>
    </message>
    <message>
        <source>Вибрационная перегрузка</source>
        <extracomment>A heading of the results: at most 238 px.</extracomment>
        <translation>Vibration overload</translation>
    </message>
    <message>
        <source>nв =</source>
        <extracomment>The symbol of the vibration overload, left of its value: at most 29 px.</extracomment>
        <translation>nv =</translation>
    </message>
    <message>
        <source>nв</source>
        <translation>nv</translation>
    </message>
    <message>
        <source>Действие</source>
        <extracomment>The menu bar&apos;s drop-down menu.</extracomment>
        <translation>Action</translation>
    </message>
    <message>
        <source>Расчет</source>
        <extracomment>The menu item that computes the results (F9).</extracomment>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Инфо</source>
        <extracomment>The menu item that tells what the program computes.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Выход</source>
        <extracomment>The command on the menu bar that ends the program.</extracomment>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Поля не дложны быть пустыми</source>
        <extracomment>The notice when the mass is left empty (the Russian keeps an old misprint that users know).</extracomment>
        <translation>The fields must not be empty</translation>
    </message>
    <message>
        <source>Выбор амортизаторов для виброизоляции блока на четырёх амортизаторах.
Исходные данные: масса блока (кг), жёсткость амортизатора Kz (кН/м), расстояния Y1=Y2 и Y3=Y4 от центра масс (мм), нижняя частота вибрации «от» (Гц), виброускорение (в единицах g); верхняя частота «до» в расчёт не входит.
Результаты: нагрузка на амортизатор Pa и реакции амортизаторов (Н), частотная расстройка v и коэффициент передачи n (безразмерные), эффективность виброизоляции Э (%), амплитуды Za и Zв (м), вибрационная перегрузка nв (в единицах g).
Числа вводятся с десятичным разделителем «%1» (например, %2).
Версия %3</source>
        <extracomment>What &quot;Инфо&quot; shows, line by line: %1 is the decimal separator, %2 the figure 32.3 written with it, %3 the version.</extracomment>
        <translation>Choice of the four shock absorbers of a vibration-isolated unit.
Input: the mass of the unit (kg), the stiffness Kz of an absorber (kN/m), the distances Y1=Y2 and Y3=Y4 from the centre of mass (mm), the lower vibration frequency “from” (Hz), the vibration acceleration (in g); the upper frequency “to” does not enter the calculation.
Results: the load on one absorber Pa and the reactions of the absorbers (N), the frequency ratio v and the transmissibility n (dimensionless), the isolation efficiency E (%), the amplitudes Za and Zv (m), the vibration overload nv (in g).
Numbers are typed with the decimal separator “%1” (for example, %2).
Version %3</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>Коэффициент передачи и эффективность виброизоляции</source>
        <extracomment>The picture&apos;s heading, above its two panels; wrapped to the picture&apos;s width (400 px).</extracomment>
        <translation>Transmissibility and isolation efficiency</translation>
    </message>
    <message>
        <source>Коэффициент передачи n и эффективность виброизоляции Э в зависимости от частоты f, рассчитанные программой для каждой частоты.</source>
        <extracomment>For screen readers: what the picture shows; the legend&apos;s lines follow it.</extracomment>
        <translation>Transmissibility n and isolation efficiency E against the frequency f, computed by the program for each frequency.</translation>
    </message>
    <message>
        <source>Коэффициент передачи n</source>
        <extracomment>The quantity of the upper panel, written above it.</extracomment>
        <translation>Transmissibility n</translation>
    </message>
    <message>
        <source>Эффективность виброизоляции Э, %</source>
        <extracomment>The quantity of the lower panel with its unit, written above it (Э is E in English).</extracomment>
        <translation>Isolation efficiency E, %</translation>
    </message>
    <message>
        <source>Частота f, Гц</source>
        <extracomment>The frequency axis under the lower panel, with its unit.</extracomment>
        <translation>Frequency f, Hz</translation>
    </message>
    <message>
        <source>собственная частота f0 = %1 Гц</source>
        <extracomment>A line of the legend: the natural frequency, %1 its figure.</extracomment>
        <translation>natural frequency f0 = %1 Hz</translation>
    </message>
    <message>
        <source>рабочая точка: f = %1 Гц, n = %2, Э = %3 %</source>
        <extracomment>A line of the legend: the working point, %1 the frequency, %2 the transmissibility, %3 the isolation efficiency in percent (E in English).</extracomment>
        <translation>working point: f = %1 Hz, n = %2, E = %3 %</translation>
    </message>
    <message>
        <source>n &lt; 1, виброизоляция работает: %1</source>
        <extracomment>A line of the legend: the shaded range where the transmissibility is below 1, %1 the ranges of frequency (the next two entries, joined by commas).</extracomment>
        <translation>n &lt; 1, the isolation works: %1</translation>
    </message>
    <message>
        <source>f ≥ %1 Гц</source>
        <extracomment>A range of frequency from %1 on, up to the right edge of the picture and beyond.</extracomment>
        <translation>f ≥ %1 Hz</translation>
    </message>
    <message>
        <source>f от %1 до %2 Гц</source>
        <extracomment>A range of frequency from %1 to %2.</extracomment>
        <translation>f from %1 to %2 Hz</translation>
    </message>
</context>
</TS>

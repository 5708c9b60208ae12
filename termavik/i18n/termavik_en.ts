<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>CSourceDataDlg</name>
    <message>
        <source>Расчет</source>
        <extracomment>The default push button, 50 dialog units wide (its margins included).</extracomment>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Отмена</source>
        <extracomment>A push button, 50 dialog units wide (its margins included).</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>на шасси</source>
        <extracomment>A radio button, 47 dialog units wide with its round box.</extracomment>
        <translation>Chassis</translation>
    </message>
    <message>
        <source>на параллельных платах</source>
        <extracomment>A radio button, 99 dialog units wide with its round box.</extracomment>
        <translation>Parallel boards</translation>
    </message>
    <message>
        <source>Вид компоновки эл-ов в приборе</source>
        <extracomment>The title of a group box, 130 dialog units wide.</extracomment>
        <translation>Layout of the elements in the unit</translation>
    </message>
    <message>
        <source>Герметичный</source>
        <extracomment>A radio button, 61 dialog units wide with its round box.</extracomment>
        <translation>Sealed</translation>
    </message>
    <message>
        <source>Перфорированный</source>
        <extracomment>A radio button, 80 dialog units wide with its round box.</extracomment>
        <translation>Perforated</translation>
    </message>
    <message>
        <source>Тип корпуса</source>
        <extracomment>The title of a group box, 92 dialog units wide.</extracomment>
        <translation>Casing type</translation>
    </message>
    <message>
        <source>Lx</source>
        <extracomment>A label, 8 dialog units wide, on one line.</extracomment>
        <translation>Lx</translation>
    </message>
    <message>
        <source>Ly</source>
        <extracomment>A label, 8 dialog units wide, on one line.</extracomment>
        <translation>Ly</translation>
    </message>
    <message>
        <source>Lz</source>
        <extracomment>A label, 8 dialog units wide, on one line.</extracomment>
        <translation>Lz</translation>
    </message>
    <message>
        <source>Линейные размеры кожуха прибора (габариты)</source>
        <extracomment>The title of a group box, 187 dialog units wide.</extracomment>
        <translation>Overall dimensions of the unit&apos;s casing</translation>
    </message>
    <message>
        <source>lx</source>
        <extracomment>A label, 8 dialog units wide, on one line.</extracomment>
        <translation>lx</translation>
    </message>
    <message>
        <source>ly</source>
        <extracomment>A label, 8 dialog units wide, on one line.</extracomment>
        <translation>ly</translation>
    </message>
    <message>
        <source>толщина</source>
        <extracomment>A label, 29 dialog units wide, on one line.</extracomment>
        <translation>thick.</translation>
    </message>
    <message>
        <source>Размеры плат/шасси</source>
        <extracomment>The title of a group box, 110 dialog units wide.</extracomment>
        <translation>Board/chassis dimensions</translation>
    </message>
    <message>
        <source>Кол-во плат</source>
        <extracomment>A label, 41 dialog units wide, on one line.</extracomment>
        <translation>Board count</translation>
    </message>
    <message>
        <source>Потребляемая мощность</source>
        <extracomment>A label, 88 dialog units wide, on one line.</extracomment>
        <translation>Power consumption</translation>
    </message>
    <message>
        <source>Vg1</source>
        <extracomment>A label, 14 dialog units wide, on one line.</extracomment>
        <translation>Vg1</translation>
    </message>
    <message>
        <source>Vg2</source>
        <extracomment>A label, 14 dialog units wide, on one line.</extracomment>
        <translation>Vg2</translation>
    </message>
    <message>
        <source>Объемы элементов на шасси</source>
        <extracomment>The title of a group box, 124 dialog units wide.</extracomment>
        <translation>Element volumes on the chassis</translation>
    </message>
    <message>
        <source>Vgn</source>
        <extracomment>A label, 14 dialog units wide, on one line.</extracomment>
        <translation>Vgn</translation>
    </message>
    <message>
        <source>b</source>
        <extracomment>A label, 8 dialog units wide, on one line.</extracomment>
        <translation>b</translation>
    </message>
    <message>
        <source>Параметры плат</source>
        <extracomment>The title of a group box, 181 dialog units wide.</extracomment>
        <translation>Board parameters</translation>
    </message>
    <message>
        <source>Толщина кожуха</source>
        <extracomment>A label, 58 dialog units wide, on one line.</extracomment>
        <translation>Wall thickness</translation>
    </message>
    <message>
        <source>tc</source>
        <extracomment>A label, 8 dialog units wide, on one line.</extracomment>
        <translation>tc</translation>
    </message>
    <message>
        <source>tдоп</source>
        <extracomment>A label, 15 dialog units wide, on one line.</extracomment>
        <translation>tdop</translation>
    </message>
    <message>
        <source>Расст-е от кр. пл. до кожуха (b0)</source>
        <extracomment>A label, 110 dialog units wide, on one line.</extracomment>
        <translation>Outer board to casing (b0)</translation>
    </message>
    <message>
        <source>Площадь всех отв-ий в кожухе</source>
        <extracomment>A label, 105 dialog units wide, on one line.</extracomment>
        <translation>Area of all casing openings</translation>
    </message>
    <message>
        <source>Ускор. своб. падения (g)</source>
        <extracomment>A label, 84 dialog units wide, on one line.</extracomment>
        <translation>Free-fall acceleration (g)</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <extracomment>The caption of the input dialog.</extracomment>
        <translation>Input data</translation>
    </message>
</context>
<context>
    <name>CTermavikView</name>
    <message>
        <source>Результаты</source>
        <extracomment>What screen readers call the view of the nine result lines.</extracomment>
        <translation>Results</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>Температуры прибора</source>
        <extracomment>The picture&apos;s heading.</extracomment>
        <translation>The unit&apos;s temperatures</translation>
    </message>
    <message>
        <source>Температура, °C</source>
        <extracomment>The title of the temperature scale, with its unit.</extracomment>
        <translation>Temperature, °C</translation>
    </message>
    <message>
        <source>tз</source>
        <extracomment>The zone&apos;s temperature, as the result lines write its symbol.</extracomment>
        <translation>tz</translation>
    </message>
    <message>
        <source>tm1</source>
        <extracomment>A mean temperature, as the result lines write its symbol.</extracomment>
        <translation>tm1</translation>
    </message>
    <message>
        <source>tm2</source>
        <extracomment>A mean temperature, as the result lines write its symbol.</extracomment>
        <translation>tm2</translation>
    </message>
    <message>
        <source>tc</source>
        <extracomment>The ambient temperature, as the dialog writes its symbol.</extracomment>
        <translation>tc</translation>
    </message>
    <message>
        <source>tдоп</source>
        <extracomment>The permitted temperature, as the dialog writes its symbol.</extracomment>
        <translation>tdop</translation>
    </message>
    <message>
        <source>нагретая зона</source>
        <extracomment>Under tz: what it is the temperature of. About 20 characters.</extracomment>
        <translation>heated zone</translation>
    </message>
    <message>
        <source>средняя 1</source>
        <extracomment>Under tm1: the first mean temperature. About 20 characters.</extracomment>
        <translation>mean 1</translation>
    </message>
    <message>
        <source>средняя 2</source>
        <extracomment>Under tm2: the second mean temperature. About 20 characters.</extracomment>
        <translation>mean 2</translation>
    </message>
    <message>
        <source>среда</source>
        <extracomment>Under tc: the surroundings of the unit. About 20 characters.</extracomment>
        <translation>environment</translation>
    </message>
    <message>
        <source>допустимая</source>
        <extracomment>Beside tdop: the temperature the zone may reach.</extracomment>
        <translation>permitted</translation>
    </message>
    <message>
        <source>Запас</source>
        <extracomment>Before &quot;tdop − tz = …&quot;: how far the zone stays below tdop.</extracomment>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Превышение</source>
        <extracomment>Before &quot;tz − tdop = …&quot;: how far the zone goes above tdop.</extracomment>
        <translation>Excess</translation>
    </message>
</context>
<context>
    <name>ResultLines</name>
    <message>
        <source>Sкс</source>
        <extracomment>The outer surface of the casing (a symbol, S with a subscript).</extracomment>
        <translation>Sks</translation>
    </message>
    <message>
        <source>lz</source>
        <extracomment>The height of the zone the boards or the chassis take up.</extracomment>
        <translation>lz</translation>
    </message>
    <message>
        <source>Sз</source>
        <extracomment>The surface of that zone.</extracomment>
        <translation>Sz</translation>
    </message>
    <message>
        <source>Sкв</source>
        <extracomment>The inner surface of the casing.</extracomment>
        <translation>Skv</translation>
    </message>
    <message>
        <source>СИГМАкс</source>
        <extracomment>Sigma of the casing, eight times its outer surface; the Greek letter spelt out in capitals.</extracomment>
        <translation>SIGMAks</translation>
    </message>
    <message>
        <source>tз</source>
        <extracomment>The temperature of the zone.</extracomment>
        <translation>tz</translation>
    </message>
    <message>
        <source>tm1</source>
        <extracomment>A mean temperature.</extracomment>
        <translation>tm1</translation>
    </message>
    <message>
        <source>tm2</source>
        <extracomment>A mean temperature.</extracomment>
        <translation>tm2</translation>
    </message>
    <message>
        <source>БЕТА 1,2</source>
        <extracomment>Beta, the reciprocal of an absolute temperature; the Greek letter spelt out in capitals.</extracomment>
        <translation>BETA 1,2</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
  <context>
    <name>Form1</name>
    <message>
      <source>Масса блока</source>
      <translation>Unit mass</translation>
    </message>
    <message>
      <source>Расчет</source>
      <translation>Calculate</translation>
    </message>
    <message>
      <source>Без перевода</source>
      <translation type="unfinished" />
    </message>
  </context>
</TS>

#pragma once

#include <QString>

namespace forms {

// The program's title: the executable's name without its folder, cut at its
// first full stop, the first letter as it is and every later one in lower
// case ("vibrosel" stays "vibrosel", "VIBROSEL.EXE" gives "Vibrosel").
QString ProgramTitle(const QString& executablePath);
QString ApplicationTitle();  // of the running program

// A modal notice centred on the screen: the program's title, the text and an
// OK button, no icon. Returns when the user closes it.
void ShowMessage(const QString& text);

// What the toolkit does with a failure that ends a command: the system's
// error box, captioned with the program's title, showing the failure's
// message with a full stop added.
void ShowException(const QString& message);

}  // namespace forms

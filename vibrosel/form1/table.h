#pragma once

// The window Form1 as plain data: every control with its position, size,
// text and font, the menu and the texts the window shows. The desktop window
// (Unit1) and the browser page are both laid out from these tables, so that
// the two never drift apart. Nothing of Qt here.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/isolation.h"

namespace form1 {

// Left, top, width and height in client pixels at 96 dots per inch.
struct Box {
    int left, top, width, height;
};

// A font as the form designer gives it: face, character height in pixels,
// weight, and whether its colour is black rather than the window-text colour.
struct Font {
    const char* family;
    int pixelHeight;
    bool bold = false;
    bool black = false;
};

struct LabelRow {
    const char* name;
    Box bounds;
    const char* caption;
    const Font* font;                   // nullptr: the window font
    const char* description = nullptr;  // for assistive tools: the result's symbol
    // The result the label shows, and what follows its number: " H" with a
    // Latin H, " м" with a Cyrillic em.
    std::optional<vibrosel::Result> result = std::nullopt;
    const char* suffix = "";
};

struct EditRow {
    const char* name;
    Box bounds;
    const char* text;  // with a full stop; shown with the regional separator
    const Font* font;
    const char* accessibleName;  // the caption beside it
    const char* caption;         // the label that captions it
    // The figure typed in it; nothing reads the upper bound of the range.
    std::optional<vibrosel::Input> input = std::nullopt;
};

struct PanelRow {
    const char* name;
    Box bounds;
    const char* caption;
    const Font* font;
};

struct MenuRow {
    const char* name;
    const char* caption;
};

struct Window {
    const char* name;
    const char* caption;
    int left, top;  // outer top-left corner on the screen
    int clientWidth, clientHeight;
    int red, green, blue;  // background
    const Font* font;
    const char* menuName;
};

const Window& MainWindow();
const PanelRow& HeadingPanel();
std::span<const LabelRow> InputLabels();
std::span<const EditRow> Edits();  // in Tab order: the first takes the focus
std::span<const LabelRow> ResultLabels();

// The menu bar: the drop-down "Действие" with "Расчет" and "Инфо", and the
// command "Выход" on the bar itself.
const MenuRow& ActionMenu();
const MenuRow& CalculateItem();
const MenuRow& InfoItem();
const MenuRow& ExitCommand();

// Every text of these tables that a user reads is the described Russian
// one, which the window and the page show as it stands, or translated from
// the program's catalogues (vibrosel/i18n) by its source text in this
// context, the same on the desktop and in the page. Figures, the results'
// initial "0", names and fonts are not translated.
inline constexpr const char* kContext = "Form1";

// The notice when the mass is left empty (the old wording, kept as users know it).
extern const char* const kEmptyMassNotice;

// What "Инфо" shows, with %1 for the decimal separator, %2 for a figure
// written with it and %3 for the version (InfoText puts them in).
extern const char* const kInfoText;

// A figure written with a full stop as the user reads and types it: with the
// regional decimal separator, so that the defaults read back as the same
// figures in every locale.
std::string Regional(std::string_view figure, std::string_view separator);

// What "Инфо" shows: what the program computes from what, in which units,
// the decimal separator it reads, and its version, from `text` (kInfoText or
// its translation).
std::string InfoText(std::string_view text, std::string_view separator, std::string_view version);

}  // namespace form1

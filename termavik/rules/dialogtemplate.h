#pragma once

#include <span>

// A dialog laid out as a table of controls, in template order (which is the
// tab order and the stacking order). Positions and sizes are in dialog units
// of the template's font.
enum class ControlKind {
    PushButton,
    DefPushButton,  // the button Enter presses
    AutoRadioButton,
    GroupBox,
    Label,  // left-aligned static text
    Edit,   // single-line, bordered, scrolls horizontally
    Icon,   // an image; the text is its Qt resource path, scaled to the box
};

// Control styles that matter to this layer.
enum ControlStyle : unsigned {
    CS_NONE = 0,
    CS_TABSTOP = 1,  // reached with the Tab key
    CS_GROUP = 2,    // starts a group: ends the radio group before it
};

// Window styles of a dialog beyond its caption, system menu and modal frame,
// which every dialog has.
enum WindowStyle : unsigned {
    WS_NONE = 0,
    WS_MINIMIZEBOX = 1,
    WS_MAXIMIZEBOX = 2,
};

inline constexpr int kNoControlId = -1;

// The buttons that accept and cancel a dialog, and its results.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

struct DialogControl {
    ControlKind kind;
    int id;            // kNoControlId for controls that are never addressed
    const char* text;  // UTF-8
    int x, y, cx, cy;
    unsigned style;
    // For assistive tools: what an edit box is called (the label above it).
    const char* accessibleName = nullptr;
};

struct DialogTemplate {
    int id;
    const char* caption;  // UTF-8
    int cx, cy;           // client size in dialog units
    int fontPointSize;
    const char* fontFace;
    std::span<const DialogControl> controls;
    unsigned windowStyle;  // WindowStyle flags
    // The catalogues' context of the caption and the controls' texts (and
    // accessible names), which a front end translates; none for a template
    // whose texts stay as they are in every language.
    const char* textContext = nullptr;
};

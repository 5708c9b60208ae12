#pragma once

// termavik's own resource and control ids (the library's standard ids are in
// rules/commandids.h, the dialogs' OK and Cancel in rules/dialogtemplate.h).
inline constexpr int IDR_MAINFRAME = 128;   // menu, keys, toolbar, icon, document string
inline constexpr int IDR_TERMAVTYPE = 129;  // the document icon

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_SOURCEDATA = 130;  // "Исходные данные"

// Controls of "Исходные данные". The radio buttons come in pairs whose first
// id names the group in data exchange. Casing and board dimensions share
// their letters (Lx and lx), so their ids say which one they are.
inline constexpr int IDC_LAYOUT_CHASSIS = 1003;   // "на шасси"
inline constexpr int IDC_LAYOUT_BOARDS = 1004;    // "на параллельных платах"
inline constexpr int IDC_CASE_SEALED = 1005;      // "Герметичный"
inline constexpr int IDC_CASE_PERFORATED = 1006;  // "Перфорированный"
inline constexpr int IDC_CASE_LX = 1007;
inline constexpr int IDC_CASE_LZ = 1008;
inline constexpr int IDC_CASE_LY = 1009;
inline constexpr int IDC_BOARD_LX = 1010;
inline constexpr int IDC_BOARD_LY = 1011;
inline constexpr int IDC_BOARD_THICKNESS = 1012;
inline constexpr int IDC_NBOARDS = 1014;
inline constexpr int IDC_P = 1015;
inline constexpr int IDC_HOLES_AREA = 1016;
inline constexpr int IDC_VG1 = 1018;
inline constexpr int IDC_VG2 = 1019;
inline constexpr int IDC_VGN = 1020;
inline constexpr int IDC_B = 1021;
inline constexpr int IDC_CASE_THICKNESS = 1022;
inline constexpr int IDC_TC = 1023;
inline constexpr int IDC_TDOP = 1024;
inline constexpr int IDC_B0 = 1025;
inline constexpr int IDC_G = 1026;

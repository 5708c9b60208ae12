#pragma once

// termavik's own resource ids (the library's standard ids are in
// framework/commandids.h).
inline constexpr int IDR_MAINFRAME = 128;   // menu, keys, toolbar, icon, document string
inline constexpr int IDR_TERMAVTYPE = 129;  // the document icon
inline constexpr int IDD_ABOUTBOX = 100;

struct ResourceTable;
// Fills in termavik's menus, keys, toolbar, icons and strings.
void LoadTermavikResources(ResourceTable& table);

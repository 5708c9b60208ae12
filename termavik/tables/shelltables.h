#pragma once

struct ResourceTable;

// Fills in termavik's menus, keys, toolbar, icons and strings, by resource
// id: the tables the library builds the main window and its texts from.
void LoadTermavikResources(ResourceTable& table);

#include "tables/shelltables.h"

#include "rules/commandids.h"
#include "rules/resourcetable.h"
#include "tables/resource.h"

// The pictures are XPM files, which are C arrays as well: Qt reads an array in
// memory with its own XPM reader, whereas reading any image file, PNG
// included, first loads every image-format plug-in, a cost start-up need not
// pay. The window icon's two arrays are made from its PNG files at build time.
// The toolbar strip, read while the main window is built after the input
// dialog, comes as ready pixels made from its XPM file at build time.
#include "tables/resources/document-16.xpm"
#include "tables/resources/document-32.xpm"
#include "tables/resources/termavik-16.xpm"
#include "tables/resources/termavik-32.xpm"
#include "tables/resources/toolbar_pixels.h"

namespace {

MenuItemDef Item(int id, const char* text) {
    return {id, text, {}};
}
MenuItemDef Separator() {
    return {ids::kSeparator, {}, {}};
}
MenuItemDef Popup(const char* text, std::vector<MenuItemDef> items) {
    return {0, text, std::move(items)};
}

std::vector<MenuItemDef> MainMenu() {
    using namespace ids;
    return {
        Popup("&File",
              {Item(kFileNew, "&New\tCtrl+N"), Item(kFileOpen, "&Open...\tCtrl+O"),
               Item(kFileSave, "&Save\tCtrl+S"), Item(kFileSaveAs, "Save &As..."), Separator(),
               Item(kFilePrint, "&Print...\tCtrl+P"), Item(kFilePrintPreview, "Print Pre&view"),
               Item(kFilePrintSetup, "P&rint Setup..."), Separator(), Item(kAppExit, "E&xit")}),
        Popup("&Edit",
              {Item(kEditUndo, "&Undo\tCtrl+Z"), Separator(), Item(kEditCut, "Cu&t\tCtrl+X"),
               Item(kEditCopy, "&Copy\tCtrl+C"), Item(kEditPaste, "&Paste\tCtrl+V")}),
        Popup("&View", {Item(kToolBar, "&Toolbar"), Item(kStatusBar, "&Status Bar")}),
        Popup("&Help", {Item(kAppAbout, "&About termavik...")}),
    };
}

std::vector<AcceleratorDef> MainAccelerators() {
    using namespace ids;
    return {
        {"Ctrl+C", kEditCopy},        {"Ctrl+N", kFileNew},    {"Ctrl+O", kFileOpen},
        {"Ctrl+P", kFilePrint},       {"Ctrl+S", kFileSave},   {"Ctrl+V", kEditPaste},
        {"Alt+Backspace", kEditUndo}, {"Shift+Del", kEditCut}, {"F6", kNextPane},
        {"Shift+F6", kPrevPane},      {"Ctrl+Ins", kEditCopy}, {"Shift+Ins", kEditPaste},
        {"Ctrl+X", kEditCut},         {"Ctrl+Z", kEditUndo},
    };
}

}  // namespace

void LoadTermavikResources(ResourceTable& table) {
    using namespace ids;
    table.strings = {
        {IDR_MAINFRAME, "termavik\n\nTermav\n\n\nTermavik.Document\nTermav Document"},
        {kAppTitle, "termavik"},
        {kIdleMessage, "Ready"},
        {kFileNew, "Create a new document\nNew"},
        {kFileOpen, "Open an existing document\nOpen"},
        {kFileSave, "Save the active document\nSave"},
        {kFileSaveAs, "Save the active document with a new name\nSave As"},
        {kFilePrintSetup, "Change the printer and printing options\nPrint Setup"},
        {kFilePrint, "Print the active document\nPrint"},
        {kFilePrintPreview, "Display full pages\nPrint Preview"},
        {kEditCopy, "Copy the selection and put it on the Clipboard\nCopy"},
        {kEditCut, "Cut the selection and put it on the Clipboard\nCut"},
        {kEditPaste, "Insert Clipboard contents\nPaste"},
        {kEditUndo, "Undo the last action\nUndo"},
        {kAppAbout, "Display program information, version number and copyright\nAbout"},
        {kAppExit, "Quit the application; prompts to save documents\nExit"},
        {kIndicatorCaps, "CAP"},
        {kIndicatorNum, "NUM"},
        {kIndicatorScroll, "SCRL"},
        {kToolBar, "Show or hide the toolbar\nToggle ToolBar"},
        {kStatusBar, "Show or hide the status bar\nToggle StatusBar"},
    };
    table.menus[IDR_MAINFRAME] = MainMenu();
    table.accelerators[IDR_MAINFRAME] = MainAccelerators();
    table.toolbars[IDR_MAINFRAME] = {
        {{}, nullptr, {toolbar_pixels, {toolbar_pixels_width, toolbar_pixels_height}}},
        {16, 15},
        {kFileNew, kFileOpen, kFileSave, kSeparator, kEditCut, kEditCopy, kEditPaste, kSeparator,
         kFilePrint, kSeparator, kAppAbout}};
    table.icons[IDR_MAINFRAME] = {{{}, termavik_16_xpm, {}}, {{}, termavik_32_xpm, {}}};
    table.icons[IDR_TERMAVTYPE] = {{{}, document_16_xpm, {}}, {{}, document_32_xpm, {}}};
}

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A program's resources, given as tables: the library builds menus, key
// bindings, toolbars and texts from them by id, as it would from a resource
// script. Plain data, so that a program's tables need nothing of the toolkit;
// the framework turns them into Qt's menus, keys and pictures. Texts are UTF-8.
struct MenuItemDef {
    int id = 0;                      // ids::kSeparator with no text: a separator
    std::string text;                // "&New\tCtrl+N": the part after the tab is shown as the key
    std::vector<MenuItemDef> items;  // non-empty: a pop-up menu
};

struct AcceleratorDef {
    // The key in the portable form of key names: "Ctrl+N", "Alt+Backspace",
    // "Shift+Del", "Ctrl+Ins", "F6".
    const char* key = "";
    int id = 0;
};

struct ImageSize {
    int width = 0;
    int height = 0;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

// Ready pixels in memory: 32-bit premultiplied ARGB words, row by row, as
// Qt keeps a picture with transparency; nothing is parsed to show them.
struct PixelArray {
    const std::uint32_t* words = nullptr;
    ImageSize size;
};

// An image given as a file (or Qt resource path), as an XPM array in memory,
// or as ready pixels. An XPM array is read at once by Qt's own XPM reader; a
// file goes through the image plug-ins, which cost their loading at first use.
struct ImageSource {
    std::string file;
    const char* const* xpm = nullptr;
    PixelArray pixels;
};

struct ToolBarDef {
    ImageSource bitmap;  // one strip of images, one per button, in button order
    ImageSize buttonImage;
    std::vector<int> buttons;  // command ids; ids::kSeparator is a separator
};

// The fields of a document string, in order.
enum class DocString {
    windowTitle,  // the frame's title, after the document's
    docName,      // the name of an untitled document; empty for the default
    fileNewName,
    filterName,
    filterExt,
    regFileTypeId,
    regFileTypeName,
};

struct ResourceTable {
    std::map<int, std::string> strings;
    std::map<int, std::vector<MenuItemDef>> menus;
    std::map<int, std::vector<AcceleratorDef>> accelerators;
    std::map<int, ToolBarDef> toolbars;
    std::map<int, std::vector<ImageSource>> icons;  // id -> images, one per size

    std::string String(int id) const;
    // The part of a command's string before "\n" (the status-bar prompt) and
    // after it (the tool tip).
    std::string Prompt(int id) const;
    std::string ToolTip(int id) const;
    // One field of a document string (fields separated by line feeds).
    std::string DocStringField(int id, DocString field) const;
};

// The browser page's side of termavik's main window: the shell's tables, as
// the desktop frame is built from them (termavik/tables), handed to the page
// as JSON: the menu bar with its items, the toolbar's buttons with the
// pixels of their picture strip, each command's prompt and tool tip, the
// status bar's idle message and key-state panes, the window's title.
#include <emscripten/emscripten.h>

#include <set>
#include <string>
#include <vector>

#include "rules/commandids.h"
#include "rules/resourcetable.h"
#include "tables/resource.h"
#include "tables/shelltables.h"
#include "web/glue/json_writer.h"

namespace {

void CollectCommands(const std::vector<MenuItemDef>& items, std::set<int>& ids) {
    for (const MenuItemDef& item : items) {
        if (!item.items.empty())
            CollectCommands(item.items, ids);
        else if (item.id != ids::kSeparator)
            ids.insert(item.id);
    }
}

void WriteMenu(web::JsonWriter& json, const std::vector<MenuItemDef>& items) {
    json.BeginArray();
    for (const MenuItemDef& item : items) {
        json.BeginObject().Key("id").Int(item.id).Key("text").String(item.text);
        if (!item.items.empty()) {
            json.Key("items");
            WriteMenu(json, item.items);
        }
        json.EndObject();
    }
    json.EndArray();
}

std::string answer;  // kept until the page has read it

}  // namespace

extern "C" {

// {"title", "idle", "indicators":[...], "menu":[{id, text, items}],
//  "toolbar":{"buttons":[ids, 0 for a separator], "imageWidth", "imageHeight",
//             "stripWidth", "stripHeight", "pixels":[premultiplied ARGB words]},
//  "commands":{"id":{"prompt", "tip"}}}
EMSCRIPTEN_KEEPALIVE const char* termavik_shell() {
    ResourceTable table;
    LoadTermavikResources(table);
    web::JsonWriter json;
    json.BeginObject();
    json.Key("title").String(table.DocStringField(IDR_MAINFRAME, DocString::windowTitle));
    json.Key("idle").String(table.String(ids::kIdleMessage));
    json.Key("indicators").BeginArray();
    for (const int id : {ids::kIndicatorCaps, ids::kIndicatorNum, ids::kIndicatorScroll})
        json.String(table.String(id));
    json.EndArray();

    const std::vector<MenuItemDef>& menu = table.menus.at(IDR_MAINFRAME);
    json.Key("menu");
    WriteMenu(json, menu);

    const ToolBarDef& toolbar = table.toolbars.at(IDR_MAINFRAME);
    const PixelArray& strip = toolbar.bitmap.pixels;
    json.Key("toolbar").BeginObject().Key("buttons").BeginArray();
    for (const int id : toolbar.buttons)
        json.Int(id);
    json.EndArray();
    json.Key("imageWidth").Int(toolbar.buttonImage.width);
    json.Key("imageHeight").Int(toolbar.buttonImage.height);
    json.Key("stripWidth").Int(strip.size.width).Key("stripHeight").Int(strip.size.height);
    json.Key("pixels").BeginArray();
    const long long words = static_cast<long long>(strip.size.width) * strip.size.height;
    for (long long k = 0; strip.words && k < words; ++k)
        json.Int(strip.words[k]);
    json.EndArray().EndObject();

    std::set<int> commands;
    CollectCommands(menu, commands);
    for (const int id : toolbar.buttons)
        if (id != ids::kSeparator) commands.insert(id);
    json.Key("commands").BeginObject();
    for (const int id : commands) {
        json.Key(std::to_string(id)).BeginObject();
        json.Key("prompt").String(table.Prompt(id)).Key("tip").String(table.ToolTip(id));
        json.EndObject();
    }
    json.EndObject();
    json.EndObject();
    answer = json.Text();
    return answer.c_str();
}

}  // extern "C"

/*
 * Looks texts up by id and cuts them at line feeds; an unknown id, like a missing field, gives an
 * empty text.
 */
#include "rules/resourcetable.h"

#include <cstddef>

namespace {

// Field `index` of `text` split at line feeds; empty past the last one.
std::string Field(const std::string& text, std::size_t index) {
    std::size_t begin = 0;
    for (; index > 0; --index) {
        const std::size_t feed = text.find('\n', begin);
        if (feed == std::string::npos) return std::string();
        begin = feed + 1;
    }
    // In the last field find returns npos, and substr clips the huge count: index 1 of "Open\nOpen
    // file" starts at 5 and gives "Open file".
    return text.substr(begin, text.find('\n', begin) - begin);
}

}  // namespace

std::string ResourceTable::String(int id) const {
    const auto it = strings.find(id);
    return it == strings.end() ? std::string() : it->second;
}

std::string ResourceTable::Prompt(int id) const {
    return Field(String(id), 0);
}

std::string ResourceTable::ToolTip(int id) const {
    return Field(String(id), 1);
}

std::string ResourceTable::DocStringField(int id, DocString field) const {
    return Field(String(id), static_cast<std::size_t>(field));
}

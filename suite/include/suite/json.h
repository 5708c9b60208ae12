#pragma once

// A JSON string: UTF-8 passed through, quotes, backslashes and control
// characters escaped. Shared by the programs' JSON results and the pages'
// glue, so that both quote a text alike. Header-only and free of Qt.

#include <string>
#include <string_view>

namespace suite::json {

inline void AppendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace suite::json

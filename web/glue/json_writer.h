#pragma once

// A few lines of JSON for handing a program's tables to its page: objects,
// arrays, strings (UTF-8 passed through, quotes, backslashes and control
// characters escaped), integers and booleans. Header-only, for the web glue.

#include <string>
#include <string_view>

#include "suite/json.h"

namespace web {

class JsonWriter {
  public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }

    // The name of the next member of an object.
    JsonWriter& Key(std::string_view name) {
        Separate();
        Quoted(name);
        text_ += ':';
        afterKey_ = true;
        return *this;
    }
    JsonWriter& String(std::string_view value) {
        Separate();
        Quoted(value);
        return *this;
    }
    JsonWriter& Int(long long value) {
        Separate();
        text_ += std::to_string(value);
        return *this;
    }
    JsonWriter& Bool(bool value) {
        Separate();
        text_ += value ? "true" : "false";
        return *this;
    }
    JsonWriter& Null() {
        Separate();
        text_ += "null";
        return *this;
    }

    const std::string& Text() const { return text_; }

  private:
    JsonWriter& Open(char c) {
        Separate();
        text_ += c;
        first_ = true;
        return *this;
    }
    JsonWriter& Close(char c) {
        text_ += c;
        first_ = false;
        return *this;
    }
    void Separate() {
        if (afterKey_) {
            afterKey_ = false;
            first_ = false;
            return;
        }
        if (!first_ && !text_.empty()) text_ += ',';
        first_ = false;
    }
    void Quoted(std::string_view s) { suite::json::AppendString(text_, s); }

    std::string text_;
    bool first_ = true;
    bool afterKey_ = false;
};

}  // namespace web

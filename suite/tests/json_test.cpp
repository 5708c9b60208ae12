// A JSON string as the programs' results and the pages' glue write it.

#include "suite/json.h"

#include <gtest/gtest.h>

#include <string>

TEST(JsonString, EscapesWhatJsonRequiresAndPassesUtf8Through) {
    const struct {
        // A std::string and not a pointer, because one case holds a NUL inside: the length 13
        // keeps the bytes after it.
        std::string text;
        const char* json;
    } cases[] = {
        {"", R"("")"},
        {"To = 1234.5 час", R"("To = 1234.5 час")"},
        {R"(a "quoted" \ name)", R"("a \"quoted\" \\ name")"},
        {"line\nbreak\ttab\r", R"("line\u000abreak\u0009tab\u000d")"},
        {std::string("nul\0esc\x1b\x1f end", 13), R"("nul\u0000esc\u001b\u001f end")"},
    };
    for (const auto& c : cases) {
        // The bracket put in first shows that AppendString adds to the string and keeps what it
        // held.
        std::string out = "[";
        suite::json::AppendString(out, c.text);
        EXPECT_EQ(out, std::string("[") + c.json) << c.text;
    }
}

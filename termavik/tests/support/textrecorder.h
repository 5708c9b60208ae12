#pragma once

#include <string>
#include <string_view>
#include <vector>

// One text run as it was written: reference point and UTF-8 text.
struct TextRun {
    int x, y;
    std::string text;
    bool operator==(const TextRun&) const = default;
};

// Keeps every text run written to it. It is a device context as DrawResults
// takes one; the layer's recording context is built on it.
struct TextRecorder {
    std::vector<TextRun> runs;

    bool TextOut(int x, int y, std::string_view text) {
        runs.push_back({x, y, std::string(text)});
        return true;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const TextRun& run : runs)
            texts.push_back(run.text);
        return texts;
    }
};

#include "core/failure.h"

namespace vibrosel {
namespace {

constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopIsolate = "\u2069";
constexpr std::string_view kIsolateInitiators[] = {"\u2066", "\u2067", "\u2068"};

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first `limit` characters of a UTF-8 text, never cutting one apart.
std::string_view FirstCharacters(std::string_view text, std::size_t limit) {
    std::size_t end = 0;
    for (std::size_t count = 0; end < text.size() && count < limit; ++count) {
        ++end;
        while (end < text.size() && IsContinuationByte(text[end]))
            ++end;
    }
    return text.substr(0, end);
}

// Characters that would end the message's line, and with it every isolate,
// in the box: C0 controls but the tab, NEL, and the line and paragraph
// separators. The edit box draws them as blanks too.
std::size_t LineBreakLength(std::string_view rest) {
    unsigned char c = static_cast<unsigned char>(rest[0]);
    if (c < 0x20 && c != '\t') return 1;
    if (rest.starts_with("\u0085")) return 2;
    if (rest.starts_with("\u2028") || rest.starts_with("\u2029")) return 3;
    return 0;
}

// The text with its line breaks as blanks, wrapped in as many isolates as it
// takes for the last one to close after the text: a pop in the text that
// closes nothing of its own closes one of ours, and an isolate that it leaves
// open takes one more pop.
std::string Isolated(std::string_view text) {
    std::string body;
    int open = 0, strayPops = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        std::string_view rest = text.substr(pos);
        if (std::size_t n = LineBreakLength(rest)) {
            body += ' ';
            pos += n;
            continue;
        }
        for (std::string_view initiator : kIsolateInitiators)
            open += rest.starts_with(initiator);
        if (rest.starts_with(kPopIsolate)) {
            if (open > 0)
                --open;
            else
                ++strayPops;
        }
        body += text[pos++];
    }
    std::string isolated;
    for (int i = 0; i <= strayPops; ++i)
        isolated += kFirstStrongIsolate;
    isolated += body;
    for (int i = 0; i <= open; ++i)
        isolated += kPopIsolate;
    return isolated;
}

}  // namespace

Failure InvalidTextFailure(std::string_view text) {
    std::string_view shown = FirstCharacters(text, kEchoLimit);
    std::string message = "'";
    message += Isolated(shown);
    if (shown.size() < text.size()) message += "…";
    message += "' is not a valid floating point value";
    return {FailureKind::InvalidText, std::move(message)};
}

Failure ArithmeticFailure(FailureKind kind) {
    return {kind, kind == FailureKind::DivisionByZero ? "Floating point division by zero"
                                                      : "Invalid floating point operation"};
}

}  // namespace vibrosel

/*
 * Turns lines from the backend into tokens, numbers and text, and passes output on to the screen
 * model. ReadLine fills one buffer, from a whole scripted line or from the keys EditLine collects;
 * NextToken, ReadText and SkipLine consume it through pos_, so what one read leaves over is met by
 * the next. Single key reads go straight to the backend and leave the buffer alone. An interrupt
 * key, met in a key read or in a wait, leaves through Interrupt as an exception.
 */
#include "screen/console.h"

#include "core/cp866.h"
#include "core/tokens.h"
#include "screen/standard_error.h"

namespace relcalc {
namespace {

bool IsControl(std::uint8_t code) {
    return code < 0x20 || code == 0x7F;
}

// Scripted lines carry no editing keys: control characters are dropped, as
// the line editor would insert none, and the length is cut as when typed.
std::string CleanLine(std::string_view line) {
    std::string clean;
    for (const char c : line) {
        // The size tested is that of the cleaned text, so dropped control characters do not count
        // towards the limit.
        if (clean.size() == Console::kMaxLine) break;
        if (!IsControl(static_cast<std::uint8_t>(c))) clean += c;
    }
    return clean;
}

}  // namespace

void Console::WriteLine(std::string_view cp866) {
    if (!drawn_) return;
    screen_.Write(cp866);
    screen_.LineEnd();
}

void Console::Write(int indent, std::string_view cp866) {
    if (!drawn_) return;
    for (int i = 0; i < indent; ++i)
        screen_.PutChar(' ');
    screen_.Write(cp866);
}

void Console::WriteLine(int indent, std::string_view cp866) {
    if (!drawn_) return;
    Write(indent, cp866);
    screen_.LineEnd();
}

// "^C" where the user sees it: at the cursor on the screen, or on the
// standard error in scripted mode, as SIGINT writes it there.
void Console::Interrupt() {
    ShowFailure("^C");
    throw Interrupted{};
}

bool Console::WaitFor(int fd, short events, int timeoutMs) {
    const WaitResult result = backend_.Wait(screen_, fd, events, timeoutMs);
    if (result == WaitResult::InterruptKey) Interrupt();
    return result == WaitResult::Ready;
}

Key Console::NextKey() {
    const Key key = backend_.ReadKey(screen_);
    if (key.kind == Key::Kind::Character && key.code == keys::kCtrlC) Interrupt();
    return key;
}

std::string Console::EditLine() {
    std::string line;
    // Text and echo change together in both helpers, so erasing takes back one cell for each
    // character removed.
    const auto erase = [&] {
        line.pop_back();
        screen_.EraseBack();
    };
    const auto insert = [&](std::uint8_t code) {
        line += static_cast<char>(code);
        screen_.PutChar(code);
    };
    for (;;) {
        const Key key = NextKey();
        if (key.kind != Key::Kind::Character) continue;
        switch (key.code) {
            case keys::kEnter:
            case '\n':
                return line;
            case keys::kBackspace:
            case keys::kDelete:
            case keys::kCtrlS:
                if (!line.empty()) erase();
                break;
            case keys::kEscape:
            case keys::kCtrlA:
                while (!line.empty())
                    erase();
                break;
            case keys::kCtrlD:
                // The next character comes from the same position in the previous line: after
                // "12.5", with "12" typed, Ctrl-D adds "." and Ctrl-F adds ".5".
                if (line.size() < previousLine_.size() && line.size() < kMaxLine) {
                    insert(static_cast<std::uint8_t>(previousLine_[line.size()]));
                }
                break;
            case keys::kCtrlF:
                while (line.size() < previousLine_.size() && line.size() < kMaxLine) {
                    insert(static_cast<std::uint8_t>(previousLine_[line.size()]));
                }
                break;
            default:
                if (!IsControl(key.code) && line.size() < kMaxLine) insert(key.code);
                break;
        }
    }
}

void Console::ReadLine() {
    std::string line;
    if (auto whole = backend_.ReadWholeLine(screen_)) {
        line = CleanLine(*whole);
        Write(line);
    } else {
        line = EditLine();
    }
    if (drawn_) screen_.LineEnd();
    backend_.TookLine(line);
    // Callers come here only once pos_ has reached the end, so this empties the buffer and it
    // holds one line at a time.
    buffer_.erase(0, pos_);
    pos_ = 0;
    buffer_ += line;
    // ReadText and SkipLine search for this '\n' and do not check for npos, so each buffered line
    // must end with it.
    buffer_ += '\n';
    previousLine_ = std::move(line);
}

std::string Console::NextToken() {
    for (;;) {
        while (pos_ < buffer_.size() && IsTokenSeparator(buffer_[pos_]))
            ++pos_;
        if (pos_ < buffer_.size()) break;
        ReadLine();
    }
    const std::size_t start = pos_;
    // The separator stays unread: after the token of "12 abc", ReadText starts at the blank.
    while (pos_ < buffer_.size() && !IsTokenSeparator(buffer_[pos_]))
        ++pos_;
    return buffer_.substr(start, pos_ - start);
}

std::optional<std::int16_t> Console::ReadInteger() {
    return ParseIntegerToken(NextToken());
}

std::optional<double> Console::ReadReal() {
    return ParseRealToken(NextToken());
}

std::string Console::ReadText(std::size_t n) {
    if (pos_ >= buffer_.size()) ReadLine();
    const std::size_t end = buffer_.find('\n', pos_);
    // The '\n' is not consumed: from "ab" with n = 5 the result is "ab", and further calls return
    // empty text until SkipLine or a token read passes the line end.
    const std::size_t length = std::min(end - pos_, n);
    std::string text = buffer_.substr(pos_, length);
    pos_ += length;
    return text;
}

void Console::SkipLine() {
    if (pos_ >= buffer_.size()) ReadLine();
    pos_ = buffer_.find('\n', pos_) + 1;
}

std::uint8_t Console::ReadKeyPress() {
    const Key key = NextKey();
    // An interrupt key has already thrown in NextKey, so it is not reported as an answer.
    backend_.TookKey(key);
    return key.kind == Key::Kind::Character ? key.code : 0;
}

void Console::ShowFailure(std::string_view text) {
    if (backend_.FailuresOnScreen()) {
        WriteLine(text);
        backend_.Show(screen_);
    } else {
        WriteStandardError(text);
    }
}

}  // namespace relcalc

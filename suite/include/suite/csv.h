#pragma once

// Comma-separated values as the programs read and write them in batch runs
// and exports: RFC 4180 (fields with a comma, a quote or a line break are
// quoted, quotes doubled; CR LF or LF ends a record), UTF-8, with a header
// row. The reader takes a stream of any length in constant memory: a record
// longer than its bound is skipped to the end of its line and reported, so
// that one bad line never stops a batch. Header-only and free of Qt.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace suite::csv {

// One field as a record holds it.
inline std::string Field(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// A record of fields, ended by a line feed.
inline std::string Record(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ',';
        out += Field(fields[i]);
    }
    return out + "\n";
}

class Reader {
  public:
    enum class Status {
        kRecord,     // `fields` holds the next record
        kTooLong,    // the record was longer than the bound; skipped to the line's end
        kMalformed,  // a quote where none may stand, or a quoted field not closed
        kEnd,        // no more input
    };

    explicit Reader(std::FILE* in, std::size_t maxRecord = 1 << 16) : in_(in), max_(maxRecord) {}

    // The next record. An empty line is a record of one empty field, as in
    // RFC 4180; callers pass over those where they mean nothing (Blank).
    Status Next(std::vector<std::string>& fields) {
        fields.clear();
        quotedAny_ = false;
        int c = Get();
        if (c == EOF) return Status::kEnd;
        startLine_ = ++line_;
        std::string field;
        std::size_t size = 0;
        bool quoted = false, afterQuote = false, malformed = false;
        for (;; c = Get()) {
            if (c != EOF && ++size > max_) {
                SkipLine(c);
                fields.clear();
                return Status::kTooLong;
            }
            if (quoted) {
                if (c == EOF) return Status::kMalformed;
                if (c == '"') {
                    const int next = Peek();
                    if (next == '"') {
                        Get();
                        field += '"';
                    } else {
                        quoted = false;
                        afterQuote = true;
                    }
                } else {
                    if (c == '\n') ++line_;
                    field += static_cast<char>(c);
                }
                continue;
            }
            if (c == ',' || c == '\n' || c == EOF) {
                if (!field.empty() && field.back() == '\r' && c != ',') field.pop_back();
                fields.push_back(std::move(field));
                field.clear();
                afterQuote = false;
                if (c != ',') return malformed ? Status::kMalformed : Status::kRecord;
                continue;
            }
            if (c == '"' && field.empty() && !afterQuote) {
                quoted = quotedAny_ = true;
                continue;
            }
            if (c == '"' || (afterQuote && c != '\r')) malformed = true;
            field += static_cast<char>(c);
        }
    }

    // The line of the input the last record started on, from 1.
    std::size_t Line() const { return startLine_; }

    // Whether the last record was an empty line: one empty field that no
    // quotes made ("" is an empty value, not an empty line).
    bool Blank(const std::vector<std::string>& fields) const {
        return fields.size() == 1 && fields[0].empty() && !quotedAny_;
    }

  private:
    // A batch reads one stream from one thread: no locking per character.
    int Get() { return getc_unlocked(in_); }
    int Peek() {
        const int c = getc_unlocked(in_);
        if (c != EOF) std::ungetc(c, in_);
        return c;
    }
    void SkipLine(int c) {
        while (c != '\n' && c != EOF)
            c = Get();
    }

    std::FILE* in_;
    std::size_t max_;
    std::size_t line_ = 0, startLine_ = 0;
    bool quotedAny_ = false;
};

}  // namespace suite::csv

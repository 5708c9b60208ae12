// Comma-separated values: fields quoted where they must be, records read
// back as written, and a bad or overlong record reported without stopping
// the records after it.

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "suite/csv.h"

namespace {

using suite::csv::Reader;
using Status = Reader::Status;
using Fields = std::vector<std::string>;

// One result of Reader::Next: its status and a copy of the fields as they stood then.
struct Read {
    Status status;
    Fields fields;
};

// Collects each result up to kEnd, which is not stored itself; bad records are kept with their
// status. If the stream cannot be opened the list is empty, so the callers' size checks fail. The
// const_cast is harmless because mode "r" never writes to the text.
std::vector<Read> ReadAll(const std::string& text, std::size_t max = 1 << 16) {
    std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    std::vector<Read> out;
    if (!in) return out;
    Reader reader(in, max);
    // Reused for every call, so a record that yields no fields shows whether Next clears what the
    // previous one left.
    Fields fields;
    for (Status s; (s = reader.Next(fields)) != Status::kEnd;)
        out.push_back({s, fields});
    std::fclose(in);
    return out;
}

// A comma, a quote or a line break brings quotes around the field, and inner quotes are doubled.
// An empty field stays bare.
TEST(CsvWrite, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(suite::csv::Field("61.25"), "61.25");
    EXPECT_EQ(suite::csv::Field(""), "");
    EXPECT_EQ(suite::csv::Field("a,b"), "\"a,b\"");
    EXPECT_EQ(suite::csv::Field("'32,3' is not a \"valid\" value."),
              "\"'32,3' is not a \"\"valid\"\" value.\"");
    EXPECT_EQ(suite::csv::Field("two\nlines"), "\"two\nlines\"");
    EXPECT_EQ(suite::csv::Record({"m", "Y1", "error"}), "m,Y1,error\n");
}

// The CR LF inside a quoted field must survive unchanged, and the second record shows that reading
// resumes just after the first one's line end.
TEST(CsvRead, GivesBackWhatWasWritten) {
    const Fields record{"25", "a,b", "\"quoted\"", "", "two\r\nlines", "Масса"};
    const auto reads = ReadAll(suite::csv::Record(record) + suite::csv::Record({"1"}));
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].status, Status::kRecord);
    EXPECT_EQ(reads[0].fields, record);
    EXPECT_EQ(reads[1].fields, Fields{"1"});
}

// A final line end adds no record, and a last line without one still counts. An empty line is a
// record of one empty field, while two commas alone make three.
TEST(CsvRead, TakesEveryLineEnd) {
    const struct {
        const char* name;
        std::string text;
        std::vector<Fields> records;
    } cases[] = {
        {"LF", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"CR LF", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"no end at the end", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"empty line", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"empty fields", ",,\n", {{"", "", ""}}},
        {"quoted empty", "\"\",x\n", {{"", "x"}}},
        {"blanks kept", " 1 , 2 \n", {{" 1 ", " 2 "}}},
    };
    for (const auto& c : cases) {
        const auto reads = ReadAll(c.text);
        // Stops the test on a mismatch, since the loop below indexes c.records by the position in
        // reads.
        ASSERT_EQ(reads.size(), c.records.size()) << c.name;
        for (std::size_t i = 0; i < reads.size(); ++i) {
            EXPECT_EQ(reads[i].status, Status::kRecord) << c.name;
            EXPECT_EQ(reads[i].fields, c.records[i]) << c.name;
        }
    }
}

TEST(CsvRead, AMalformedRecordIsReportedAndTheNextIsRead) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"quote inside a field", "ab\"c,1\nnext\n"},
        {"text after a closing quote", "\"ab\"c,1\nnext\n"},
    };
    for (const auto& c : cases) {
        const auto reads = ReadAll(c.text);
        ASSERT_EQ(reads.size(), 2u) << c.name;
        EXPECT_EQ(reads[0].status, Status::kMalformed) << c.name;
        EXPECT_EQ(reads[1].status, Status::kRecord) << c.name;
        EXPECT_EQ(reads[1].fields, Fields{"next"}) << c.name;
    }
    // An unclosed quote takes in the line breaks too, so the rest of the text, with its "2",
    // belongs to one malformed record.
    const auto open = ReadAll("\"never closed,1\n2\n");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].status, Status::kMalformed);
}

TEST(CsvRead, TellsTheLineARecordStartsOn) {
    const std::string text = "a\n\"two\nlines\"\nc\n";
    std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    ASSERT_NE(in, nullptr);
    Reader reader(in);
    Fields fields;
    std::vector<std::size_t> lines;
    while (reader.Next(fields) != Status::kEnd)
        lines.push_back(reader.Line());
    std::fclose(in);
    EXPECT_EQ(lines, (std::vector<std::size_t>{1, 2, 4}));
}

// The second line far exceeds the limit of 100. Its tail, ",1", must be skipped with it and not
// come back as a record.
TEST(CsvRead, AnOverlongRecordIsSkippedToItsLineEnd) {
    const std::string text = "a,b\n" + std::string(5000, 'x') + ",1\n3,4\n";
    const auto reads = ReadAll(text, 100);
    ASSERT_EQ(reads.size(), 3u);
    EXPECT_EQ(reads[0].fields, (Fields{"a", "b"}));
    EXPECT_EQ(reads[1].status, Status::kTooLong);
    EXPECT_TRUE(reads[1].fields.empty());
    EXPECT_EQ(reads[2].fields, (Fields{"3", "4"}));
}

// The fields alone cannot tell the two apart, so Blank is asked of the reader right after the Next
// that gave them. Lines ended by LF or CR LF alone are blank; a quoted empty value is not, even at
// the end of the text without a line end.
TEST(CsvRead, TellsAnEmptyLineFromAnEmptyQuotedValue) {
    const std::string text = "\n\"\"\n\r\n\"\",\na\n\"\"";
    std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    ASSERT_NE(in, nullptr);
    Reader reader(in);
    Fields fields;
    std::vector<bool> blank;
    // Any status but kRecord ends the loop, so a record wrongly refused shortens the list and
    // fails the comparison.
    while (reader.Next(fields) == Status::kRecord)
        blank.push_back(reader.Blank(fields));
    std::fclose(in);
    EXPECT_EQ(blank, (std::vector<bool>{true, false, true, false, false, false}));
}

}  // namespace

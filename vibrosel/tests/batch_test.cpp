// Batch runs without Qt: each row computed as "Расчет" computes the window's
// texts, the CSV written back row for row, and the rows or headers that
// cannot be read.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "batch/batch.h"
#include "batch/row.h"
#include "core/isolation.h"
#include "form1/table.h"

namespace vibrosel::batch {
namespace {

const char* const kHeader = "m,Y1,Y3,Kz,f,a,Pa,P1,P3,v,n,E,Za,Zv,nv,f0,error\n";
// The window's default figures and what "Расчет" gives for them.
const char* const kDefaultResults =
    "61.25,55.5556,69.4445,2.622,0.5609,43.91,0.0028,0.0016,5.8009,11.4415,";

Reading Comma() {
    return {",", form1::kEmptyMassNotice};
}
Reading FullStop() {
    return {".", form1::kEmptyMassNotice};
}

// The results and error of the row as the batch writes them, after its
// input fields.
std::string Written(const RowResults& row) {
    std::string out;
    for (const auto& value : row.values)
        out += FigureText(value) + ",";
    return out + row.error;
}

// What the window's computation hands over for the same texts, read with
// `separator`, with its message as the box shows it.
std::string AsTheWindowComputes(const Texts& texts, const char* separator) {
    struct Record : ResultSink {
        std::array<std::optional<Fixed4>, kResultCount> values;
        void Hand(Result which, Fixed4 value) override {
            values[static_cast<std::size_t>(which)] = value;
        }
        void NaturalFrequency(Fixed4 value) override { values[kNaturalFrequencyColumn] = value; }
    } sink;
    TextSource source(texts);
    const std::optional<Failure> failure = ComputeIsolation(source, sink, separator);
    RowResults row;
    row.values = sink.values;
    if (failure) row.error = failure->message + ".";
    return Written(row);
}

Texts Defaults(std::initializer_list<std::pair<Input, std::string>> changes = {}) {
    Texts t{"25", "150", "120", "32.3", "30", "10"};
    for (const auto& [which, text] : changes)
        t[static_cast<std::size_t>(which)] = text;
    return t;
}

TEST(BatchRow, ComputesAsTheWindowDoes) {
    // Texts the window reads under a comma locale, so each row must equal
    // the core's own run on them, failures and messages included.
    const Texts cases[] = {
        Defaults({{Input::Kz, "32,3"}}),
        Defaults({{Input::Kz, "32,3"}, {Input::f, "0"}}),
        Defaults({{Input::Kz, "32,3"}, {Input::m, "0"}}),
        Defaults({{Input::Kz, "32,3"}, {Input::Y3, "0"}}),
        Defaults({{Input::Kz, "0"}}),
        Defaults({{Input::Kz, "32,3"}, {Input::m, "-25"}}),
        Defaults({{Input::Kz, "32,3"}, {Input::m, "abc"}}),
        Defaults({{Input::Kz, "32,3"}, {Input::a, " "}}),
        Defaults({{Input::Kz, "32,3"}, {Input::Y1, "<b>1</b>\u202E"}}),
        Defaults({{Input::Kz, "32,3"}, {Input::m, "900000000000000"}}),
        Defaults({{Input::Kz, "32,3"}, {Input::f, "11,4415"}}),
    };
    for (const Texts& texts : cases) {
        SCOPED_TRACE(texts[0] + " " + texts[1] + " " + texts[2] + " " + texts[3] + " " + texts[4]);
        EXPECT_EQ(Written(ComputeRow(texts, Comma())), AsTheWindowComputes(texts, ","));
    }
}

// A full stop is read whatever the separator, as the same figure the window
// reads with its own; the regional one only where the window reads it.
TEST(BatchRow, ReadsAFullStopAlwaysAndTheRegionalSeparatorWhereTheWindowDoes) {
    const std::string defaults = Written(ComputeRow(Defaults(), FullStop()));
    EXPECT_EQ(defaults, kDefaultResults);
    EXPECT_EQ(Written(ComputeRow(Defaults(), Comma())), defaults);
    EXPECT_EQ(Written(ComputeRow(Defaults({{Input::Kz, "32,3"}}), Comma())), defaults);
    EXPECT_EQ(Written(ComputeRow(Defaults({{Input::Kz, "3.23e1"}}), Comma())), defaults);
    // Under a full-stop locale a comma is refused, as in the window.
    EXPECT_EQ(ComputeRow(Defaults({{Input::Kz, "32,3"}}), FullStop()).error,
              "'\u206832,3\u2069' is not a valid floating point value.");
    // A text that reads with neither is echoed as given.
    EXPECT_EQ(ComputeRow(Defaults({{Input::Kz, "3,2.3"}}), Comma()).error,
              "'\u20683,2.3\u2069' is not a valid floating point value.");
    EXPECT_EQ(AsRegional("0.00015", ","), "0,0002");
    EXPECT_EQ(AsRegional(" 25 ", ","), "25");
    EXPECT_EQ(AsRegional("abc", ","), "abc");
    EXPECT_EQ(AsRegional("32,3", "."), "32,3");
}

TEST(BatchRow, AnEmptyMassGivesOnlyTheNoticeInTheProgramsLanguage) {
    const RowResults row =
        ComputeRow(Defaults({{Input::m, ""}}), {".", "The fields must not be empty"});
    EXPECT_EQ(Written(row), ",,,,,,,,,,The fields must not be empty");
    // Blanks are not empty: they are refused as a figure.
    EXPECT_EQ(ComputeRow(Defaults({{Input::m, " "}}), FullStop()).error,
              "'\u2068 \u2069' is not a valid floating point value.");
}

// The page's download: what its window computed, read as the window reads
// (no full stop under a comma), the inputs as the figures read.
TEST(BatchRow, OneRowAsThePageDownloadsIt) {
    Reading window = Comma();
    window.fullStopToo = false;
    const struct {
        Texts texts;
        std::string inputs;
    } cases[] = {
        {Defaults({{Input::Kz, "32,3"}, {Input::a, "0,00015e5"}}), "25,150,120,32.3,30,15"},
        {Defaults({{Input::m, "<b>"}, {Input::Kz, "32,3"}}), "<b>,150,120,32.3,30,10"},
        // Refused by the window under a comma: as typed, and its failure.
        {Defaults(), "25,150,120,32.3,30,10"},
    };
    for (const auto& c : cases) {
        const RowResults row = ComputeRow(c.texts, window);
        EXPECT_EQ(CsvOfOneRow(c.texts, window),
                  std::string(kHeader) + c.inputs + "," + Written(row) + "\n");
    }
    EXPECT_EQ(ComputeRow(Defaults(), window).error,
              "'\u206832.3\u2069' is not a valid floating point value.");
}

// Runs a batch on `input` and gives what it wrote.
struct Ran {
    Summary summary;
    std::string out;
};

Ran RunOn(const std::string& input, const Reading& reading = FullStop(),
          const FirstRow& first = {}) {
    std::FILE* in = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    Ran run;
    run.summary = RunBatch(in, out, reading, first);
    std::fclose(out);
    std::fclose(in);
    run.out.assign(buffer, size);
    std::free(buffer);
    return run;
}

struct BatchCase {
    const char* name;
    std::string input;
    std::string output;
    std::size_t rows, failed;
};

TEST(Batch, WritesOneRowPerRowInOrderAndGoesOnAfterABadOne) {
    const std::string defaults = kDefaultResults;
    const std::string noResults = ",,,,,,,,,,";
    const BatchCase cases[] = {
        {"every column", "m,Y1,Y3,Kz,f,a\n25,150,120,32.3,30,10\n",
         std::string(kHeader) + "25,150,120,32.3,30,10," + defaults + "\n", 1, 0},
        // Any order; a column left out takes the window's default.
        {"some columns in another order", "f,m\n30,25\n400,25\n11.4415,25\n",
         "f,m,Pa,P1,P3,v,n,E,Za,Zv,nv,f0,error\n"
         "30,25," +
             defaults +
             "\n"
             "400,25,61.25,55.5556,69.4445,34.9605,0.0152,98.48,0.0002,0,0,11.4415,\n"
             "11.4415,25,61.25,55.5556,69.4445,1,2.2361,-123.61,0.0072,0.0161,8.4903,11.4415,\n",
         3, 0},
        // The results reached before a failure, and the window's message.
        {"failures", "f\n0\nabc\n30\n",
         "f,Pa,P1,P3,v,n,E,Za,Zv,nv,f0,error\n"
         "0,61.25,55.5556,69.4445,0,1,0,,,,11.4415,Floating point division by zero.\n"
         "abc,61.25,55.5556,69.4445,,,,,,,11.4415,'\u2068abc\u2069' is not a valid floating "
         "point value.\n"
         "30," +
             defaults + "\n",
         3, 2},
        {"an empty mass", "m,f\n,30\n",
         "m,f,Pa,P1,P3,v,n,E,Za,Zv,nv,f0,error\n,30" + noResults + "," + form1::kEmptyMassNotice +
             "\n",
         1, 1},
        // In a batch of the mass alone, "" is an empty mass, not an empty line.
        {"an empty mass alone", "m\n\"\"\n\n25\n",
         "m,Pa,P1,P3,v,n,E,Za,Zv,nv,f0,error\n" + noResults + "," + form1::kEmptyMassNotice +
             "\n25," + defaults + "\n",
         2, 1},
        // Rows that cannot be read: their fields as read, then the error.
        {"fields missing and too many", "m,f\n25\n25,30,7\n25,30\n",
         "m,f,Pa,P1,P3,v,n,E,Za,Zv,nv,f0,error\n"
         "25," +
             noResults +
             ",The row has 1 field where the header has 2.\n"
             "25,30" +
             noResults +
             ",The row has 3 fields where the header has 2.\n"
             "25,30," +
             defaults + "\n",
         3, 2},
        {"a quote out of place", "m,f\n2\"5,30\n25,30\n",
         "m,f,Pa,P1,P3,v,n,E,Za,Zv,nv,f0,error\n"
         "\"2\"\"5\",30" +
             noResults +
             ",\"A double quote out of place: a quoted field is quoted whole, with its quotes "
             "doubled, and closed.\"\n"
             "25,30," +
             defaults + "\n",
         2, 1},
        // Quoted fields are read whole and written back quoted where needed.
        {"quoted fields", "m,\"Kz\"\n\"25\",\"32.3\"\n\"2,5\",1\n",
         "m,Kz,Pa,P1,P3,v,n,E,Za,Zv,nv,f0,error\n"
         "25,32.3," +
             defaults +
             "\n"
             "\"2,5\",1,,,,,,,,,,,\"'\u20682,5\u2069' is not a valid floating point value.\"\n",
         2, 1},
        // CR LF line ends, a byte-order mark, blanks around the names and
        // empty lines are taken in stride.
        {"as a spreadsheet writes it", "\xEF\xBB\xBF m , f\r\n25,30\r\n\r\n\n25,30\r\n",
         "m,f,Pa,P1,P3,v,n,E,Za,Zv,nv,f0,error\n25,30," + defaults + "\n25,30," + defaults + "\n",
         2, 0},
        {"no row", "m,f\n", "m,f,Pa,P1,P3,v,n,E,Za,Zv,nv,f0,error\n", 0, 0},
        {"no row and no line end", "m", "m,Pa,P1,P3,v,n,E,Za,Zv,nv,f0,error\n", 0, 0},
        {"empty input", "", "", 0, 0},
    };
    for (const BatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Ran run = RunOn(c.input);
        EXPECT_EQ(run.summary.outcome, Summary::Outcome::kDone);
        EXPECT_EQ(run.out, c.output);
        EXPECT_EQ(run.summary.rows, c.rows);
        EXPECT_EQ(run.summary.failedRows, c.failed);
    }
}

TEST(Batch, AnOverlongLineIsItsRowsErrorAndTheNextRowsCompute) {
    const std::string longText(kMaxLine + 10, '1');
    const Ran run = RunOn("m,f\n" + longText + ",30\n25,30\n");
    EXPECT_EQ(run.summary.outcome, Summary::Outcome::kDone);
    EXPECT_EQ(run.out,
              "m,f,Pa,P1,P3,v,n,E,Za,Zv,nv,f0,error\n,,,,,,,,,,,,The line is longer than 65536 "
              "bytes.\n25,30," +
                  std::string(kDefaultResults) + "\n");
    EXPECT_EQ(run.summary.failedRows, 1u);
}

// A header that names no batch stops it before any row, saying why.
TEST(Batch, AWrongHeaderIsAnErrorForTheWholeBatchBeforeAnyRow) {
    const struct {
        std::string input, problem;
    } cases[] = {
        {"m,x\n25,1\n", "unknown column 'x' in the header (the columns are m, Y1, Y3, Kz, f, a)"},
        {"m,Pa\n25,1\n", "unknown column 'Pa' in the header (the columns are m, Y1, Y3, Kz, f, a)"},
        {"M\n25\n", "unknown column 'M' in the header (the columns are m, Y1, Y3, Kz, f, a)"},
        {"m,f,m\n25,30,25\n", "the column 'm' is named twice in the header"},
        {"m,,f\n", "an empty column name in the header"},
        {"\n25\n", "an empty column name in the header"},
        {"m,\"f\n", "a double quote out of place in the header"},
        {std::string(kMaxLine + 1, 'm') + "\n25\n", "the header line is longer than 65536 bytes"},
    };
    for (const auto& c : cases) {
        const Ran run = RunOn(c.input);
        EXPECT_EQ(run.summary.outcome, Summary::Outcome::kBadHeader);
        EXPECT_EQ(run.summary.problem, c.problem);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.summary.rows, 0u);
    }
}

TEST(Batch, TellsTheFirstRowOnceWithItsTexts) {
    std::vector<std::string> seen;
    const FirstRow first = [&](const Texts& texts, const RowResults& results) {
        seen.push_back(texts[0] + "|" + texts[3] + "|" + texts[4] + "|" + Written(results));
    };
    RunOn("f,m\n400,100\n30,25\n", FullStop(), first);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0],
              "100|32.3|400|" + Written(ComputeRow(Defaults({{Input::m, "100"}, {Input::f, "400"}}),
                                                   FullStop())));
    seen.clear();
    RunOn("f,m\n400\n30,25\n", FullStop(), first);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "|||,,,,,,,,,,The row has 1 field where the header has 2.");
}

TEST(Batch, SaysWhenTheOutputCannotTakeTheRows) {
    std::FILE* in = std::tmpfile();
    const std::string input = "m\n25\n";
    std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    const Summary summary = RunBatch(in, full, FullStop());
    std::fclose(full);
    std::fclose(in);
    EXPECT_EQ(summary.outcome, Summary::Outcome::kUnwritable);
    EXPECT_NE(summary.error, 0);
}

}  // namespace
}  // namespace vibrosel::batch

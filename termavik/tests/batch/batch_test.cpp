// The batch run on streams: the header against the inputs, each row by the
// dialog's rule over its defaults, one output row per input row with the
// view's figures or the dialog's message, rows that cannot be read, and the
// exit status; under the C locale and a Russian one, whose decimal comma
// must reach neither the reading nor the figures.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "batch/batch.h"
#include "batch/columns.h"
#include "batch/exportcsv.h"
#include "core/resultlines.h"
#include "rules/textrules.h"
#include "suite/csv.h"

namespace termavik {
namespace {

// Initialised before main runs, so the tests already work under the environment's locale. It is
// false when that locale is not installed, since setlocale then returns null and leaves the C
// locale in force.
const bool kLocaleFromEnvironment = std::setlocale(LC_ALL, "") != nullptr;

// Nine results and the error make ten columns; Results() and the expected row sizes count on that
// number.
constexpr const char* kResultsHeader = "Sks,lz,Sz,Skv,sigma_ks,tz,tm1,tm2,beta,error";

struct BatchRun {
    BatchOutcome outcome;
    std::string out, messages;
    std::vector<std::vector<std::string>> rows;  // the output read back, header first
};

// A stream that reads `text`.
std::FILE* Input(const std::string& text) {
    // The temporary file deletes itself when the caller closes it. The rewind is needed twice
    // over: it goes back to the first byte, and C requires a repositioning between writing a
    // stream and reading it.
    std::FILE* in = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), in);
    std::rewind(in);
    return in;
}

// Reads the text back with the suite's own CSV reader. It stops at the first status other than a
// record, so text broken halfway gives fewer rows and no error; the tests therefore check the row
// count before they index.
std::vector<std::vector<std::string>> Records(const std::string& text) {
    std::FILE* in = Input(text);
    suite::csv::Reader reader(in);
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> fields;
    while (reader.Next(fields) == suite::csv::Reader::Status::kRecord)
        records.push_back(fields);
    std::fclose(in);
    return records;
}

// Runs the batch over in-memory streams and collects what it wrote. When the caller passes `out`,
// the output goes there instead, `run.out` and `run.rows` stay empty, and the caller still has to
// close the stream.
BatchRun Batch(const std::string& input, std::FILE* out = nullptr) {
    BatchRun run;
    std::FILE* in = Input(input);
    char* outText = nullptr;
    char* messageText = nullptr;
    std::size_t outSize = 0, messageSize = 0;
    std::FILE* memory = out ? nullptr : open_memstream(&outText, &outSize);
    std::FILE* messages = open_memstream(&messageText, &messageSize);
    run.outcome = RunBatch(in, out ? out : memory, messages);
    std::fclose(in);
    // open_memstream settles its buffer pointer and size on a flush or close, so both streams are
    // closed before their text is copied. The buffers come from malloc and are freed here once
    // copied.
    if (memory) std::fclose(memory);
    std::fclose(messages);
    if (outText) run.out = outText;
    run.messages = messageText;
    std::free(outText);
    std::free(messageText);
    run.rows = Records(run.out);
    return run;
}

// The figures of the lines the view draws for `record`, in line order.
std::vector<std::string> ViewFigures(const SourceData& record) {
    std::vector<std::string> figures;
    // The figure is what follows the three characters " = ", so a line "x = 5" would give "5".
    // Taking it from the drawn text holds the batch to the view's own rounding.
    for (const ResultLine& line : FormResultLines(ComputeResults(record)))
        figures.push_back(line.text.substr(line.text.find(" = ") + 3));
    return figures;
}

// The nine results and the error of an output row.
std::vector<std::string> Results(const std::vector<std::string>& row) {
    // Counting from the end makes this independent of how many input columns come first; the row
    // must have at least ten fields.
    return {row.end() - 10, row.end()};
}

// Without this check a missing locale would leave the Russian run quietly repeating the C one.
TEST(BatchTest, LocaleOfTheRunIsTheEnvironments) {
    ASSERT_TRUE(kLocaleFromEnvironment);
}

// The input names caseType alone, so the other fields must come from the defaults. Its first row,
// 0, is the default itself, which is why the kept record equals DefaultSourceData().
TEST(BatchTest, MissingColumnsTakeTheDialogsDefaultsAndTheFiguresAreTheViews) {
    SourceData perforated = DefaultSourceData();
    perforated.m_caseType = 1;
    const BatchRun run = Batch("caseType\n0\n1\n");
    EXPECT_EQ(run.outcome.status, kBatchComputed);
    EXPECT_EQ(run.messages, "");
    ASSERT_EQ(run.rows.size(), 3u);
    // The expected header goes through the same reader, so the two are compared field by field.
    EXPECT_EQ(run.rows[0], Records(std::string("caseType,") + kResultsHeader + "\n")[0]);
    std::vector<std::string> sealed = ViewFigures(DefaultSourceData());
    // The empty string stands for the error column, which a computed row leaves blank.
    sealed.push_back("");
    std::vector<std::string> open = ViewFigures(perforated);
    open.push_back("");
    EXPECT_EQ(Results(run.rows[1]), sealed);
    EXPECT_EQ(Results(run.rows[2]), open);
    EXPECT_EQ(run.rows[1][0], "0");
    EXPECT_EQ(run.outcome.rows, 2u);
    ASSERT_TRUE(run.outcome.first);
    EXPECT_EQ(run.outcome.first->record, DefaultSourceData());
}

TEST(BatchTest, ColumnsInAnyOrderBlanksAroundTheirNamesAByteOrderMarkAndCrLf) {
    const BatchRun plain = Batch("tdop,Lx,nBoards,tc\n60,0.3,7,25\n");
    const BatchRun dressed = Batch("\xEF\xBB\xBF tdop ,\tLx, nBoards,tc\r\n60,0.3,7,25\r\n");
    // The whole outputs are compared, so the header names must come out trimmed, without the byte
    // order mark, and the rows with the same line ends as for plain input.
    EXPECT_EQ(dressed.out, plain.out);
    SourceData record = DefaultSourceData();
    record.m_tdop = 60;
    record.m_Lx = 0.3;
    record.m_nBoards = 7;
    record.m_tc = 25;
    std::vector<std::string> expected = ViewFigures(record);
    expected.push_back("");
    ASSERT_EQ(plain.rows.size(), 2u);
    EXPECT_EQ(Results(plain.rows[1]), expected);
    EXPECT_EQ(plain.rows[0][0], "tdop");
}

// Names match by exact case and without the member prefix: LX and m_Lx are refused though Lx is an
// input. The last case wants a control byte shown as \x1B, so that a message cannot send escape
// codes to a terminal.
TEST(BatchTest, AHeaderThatNamesNoInputOrOneTwiceRefusesTheWholeBatchBeforeAnyRow) {
    struct Case {
        const char* input;
        const char* message;
    } cases[] = {
        {"b,LX\n1,2\n", "column 2 of the header, 'LX', names no input; the inputs are b, Lx, Ly,"},
        {"b,m_Lx\n", "column 2 of the header, 'm_Lx', names no input"},
        {"b,,Lx\n", "column 2 of the header, '', names no input"},
        {"Lx,b,Lx\n1,2,3\n", "column 3 of the header, 'Lx', names an input that column 1 names"},
        {"b,\"Lx\n", "the header has a quote out of place, or one not closed."},
        {"b,\x1b[31m\n", "'\\x1B[31m'"},
    };
    for (const Case& c : cases) {
        const BatchRun run = Batch(c.input);
        EXPECT_EQ(run.outcome.status, kBatchRefused) << c.input;
        // Not even the output header may be written once the input header is refused.
        EXPECT_EQ(run.out, "") << c.input;
        EXPECT_NE(run.messages.find(c.message), std::string::npos) << run.messages;
        EXPECT_TRUE(run.messages.starts_with("termavik: ")) << run.messages;
    }
    // The limit applies to the header line too: 70000 bytes exceed 65536.
    const BatchRun huge = Batch(std::string(70000, 'b') + "\n1\n");
    EXPECT_EQ(huge.outcome.status, kBatchRefused);
    EXPECT_NE(huge.messages.find("longer than 65536 bytes"), std::string::npos);
}

// Blank lines do not count as a header, so they act like empty input. A batch without rows still
// ends as computed, with no first row to keep.
TEST(BatchTest, NoInputGivesTheResultsHeaderAloneAndAHeaderAloneItself) {
    for (const char* input : {"", "\n\n", "\r\n"}) {
        const BatchRun run = Batch(input);
        EXPECT_EQ(run.outcome.status, kBatchComputed);
        EXPECT_EQ(run.out, std::string(kResultsHeader) + "\n");
        EXPECT_FALSE(run.outcome.first);
    }
    const BatchRun header = Batch("b,tc\n");
    EXPECT_EQ(header.outcome.status, kBatchComputed);
    EXPECT_EQ(header.out, std::string("b,tc,") + kResultsHeader + "\n");
    EXPECT_EQ(header.outcome.rows, 0u);
}

// Every kind of bad row, each in its own output row with its input as read,
// its results empty and its error; the good rows between them computed.
TEST(BatchTest, BadRowsGetTheirErrorInTheirOwnRowAndTheBatchGoesOn) {
    struct Case {
        std::string row;
        std::string error;
    } cases[] = {
        {"x,0.2,5,0", "b: Enter a number."},
        {",0.2,5,0", "b: Enter a number."},
        {"0.2,1;5,5,0", "Lx: Enter a number."},
        {"0.2,\"1,5\",5,0", "Lx: Enter a number."},
        {"0.2, 0.3 mm,5,0", "Lx: Enter a number."},
        {"0.2,-1,5,0", "Lx: Enter a value between 0 and 1000000000."},
        {"0.2,0.2,2.5,0", "nBoards: Enter an integer."},
        {"0.2,0.2,0,0", "nBoards: Enter a value between 1 and 1000000000."},
        {"0.2,0.2,99999999999,0", "nBoards: Enter an integer."},
        {"0.2,0.2,5,2", "caseType: Enter a value between 0 and 1."},
        {"0.2,0.2,5,1.0", "caseType: Enter an integer."},
        {"0.2,0.2,5,", "caseType: Enter an integer."},
        {"x,y,z,w", "b: Enter a number."},
        {"0.2,0.2,5", "The row has 3 fields where the header has 4."},
        {"0.2", "The row has 1 field where the header has 4."},
        {"0.2,0.2,5,0,7", "The row has 5 fields where the header has 4."},
        {"0.2,0.2,5,0\"", "A quote out of place, or one not closed."},
        {std::string(70000, '1'), "The line is longer than 65536 bytes."},
    };
    // These values give the same figures as the defaults. One such row follows each bad one, to
    // show that the reader picks up again at the next line, even after a stray quote or an
    // overlong line.
    const std::string good = "0.2,0.2,5,0";
    std::string input = "b,Lx,nBoards,caseType\n";
    for (const Case& c : cases)
        input += c.row + "\n" + good + "\n";
    const BatchRun run = Batch(input);
    EXPECT_EQ(run.outcome.status, kBatchRowFailed);
    EXPECT_EQ(run.messages, "");
    // Failed rows count among the rows as well: 18 cases with a good row each make 36 rows, 18 of
    // them failed, and 37 records with the header.
    EXPECT_EQ(run.outcome.rows, 2 * std::size(cases));
    EXPECT_EQ(run.outcome.failed, std::size(cases));
    ASSERT_EQ(run.rows.size(), 1 + 2 * std::size(cases));
    std::vector<std::string> computed = ViewFigures(DefaultSourceData());
    computed.push_back("");
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        // Row 0 is the header, so case k lands at 1 + 2k and its good row at 2 + 2k. Case 3 is row
        // 7, case 13 row 27 and case 17 row 35, the indices used below the loop.
        const std::vector<std::string>& bad = run.rows[1 + 2 * k];
        // The width stays at four inputs and ten results even where the row read had one field or
        // five; otherwise the error would slip out of its column.
        ASSERT_EQ(bad.size(), 4u + 10u) << cases[k].row;
        EXPECT_EQ(bad.back(), cases[k].error) << cases[k].row;
        std::vector<std::string> refused(9, "");
        refused.push_back(cases[k].error);
        EXPECT_EQ(Results(bad), refused) << cases[k].row;
        EXPECT_EQ(Results(run.rows[2 + 2 * k]), computed) << cases[k].row;
    }
    // The input as read, quoted again where it needs it.
    EXPECT_EQ(run.rows[7][1], "1,5");
    // The blank before 0.3 is kept: values are echoed as read, whereas header names are trimmed.
    EXPECT_EQ(run.rows[9][1], " 0.3 mm");
    EXPECT_EQ(run.rows[27][0], "0.2");  // a short row keeps what it has
    EXPECT_EQ(run.rows[27][3], "");
    EXPECT_EQ(run.rows[35][0], "");  // an overlong line keeps nothing
}

// The first field in the dialog's order of reading is the one reported,
// whatever the order of the columns.
TEST(BatchTest, TheErrorConcernsTheFirstRefusedFieldInTheDialogsOrder) {
    // Parsing and range check go together, field by field: in "3,x,3" the out-of-range caseType is
    // reported ahead of the unreadable Vgn, because its step comes first. In "1000001,-273" tc
    // sits exactly on its inclusive bound and passes, which leaves g to be named.
    struct Case {
        const char* input;
        const char* error;
    } cases[] = {
        {"Lx,b\ny,x\n", "b: Enter a number."},
        {"tdop,tc\n2000,600\n", "tc: Enter a value between -273 and 500."},
        {"g,b0,holesArea\nx,x,x\n", "b0: Enter a number."},
        {"layout,Vgn,caseType\n3,x,3\n", "caseType: Enter a value between 0 and 1."},
        {"layout,Vgn\n3,x\n", "Vgn: Enter a number."},
        {"g,tc\n1000001,-273\n", "g: Enter a value between 0 and 1000000."},
        {"b\n\"\"\n", "b: Enter a number."},  // an empty value, not an empty line
    };
    for (const Case& c : cases) {
        const BatchRun run = Batch(c.input);
        ASSERT_EQ(run.rows.size(), 2u) << c.input;
        EXPECT_EQ(run.rows[1].back(), c.error) << c.input;
    }
}

// Records anywhere in the dialog's ranges, written as the page's CSV
// writes inputs: each row's figures are those of the view's lines.
TEST(BatchTest, RandomRecordsGiveTheViewsFiguresToTheLastDigit) {
    // A fixed seed makes a failure repeat with the same records.
    std::mt19937_64 random(24);
    std::uniform_real_distribution<double> size(0, 2), small(0, 0.05), temperature(-273, 500);
    std::string input;
    for (const InputColumn& column : InputColumns())
        input += std::string(input.empty() ? "" : ",") + std::string(column.name);
    input += "\n";
    std::vector<SourceData> records;
    for (int k = 0; k < 2000; ++k) {
        SourceData record = DefaultSourceData();
        for (const InputColumn& column : InputColumns()) {
            const ExchangeStep& step = *column.step;
            // Every seventh record, from k = 0, has zero in its number fields except tc, so the
            // figures are also compared where dimensions and power vanish. The temperature test
            // must stay ahead of the zero test for tc to escape it.
            if (step.kind == ExchangeKind::Number)
                record.*step.number = column.name == "tc"    ? temperature(random)
                                      : k % 7 == 0           ? 0
                                      : column.name == "g"   ? size(random) * 10
                                      : column.name == "Vgn" ? small(random)
                                                             : size(random);
            else if (step.kind == ExchangeKind::Integer)
                record.*step.whole = static_cast<std::int32_t>(1 + random() % 40);
            else
                record.*step.whole = static_cast<std::int32_t>(random() % 2);
        }
        records.push_back(record);
        std::string row;
        // The empty row marks the first column, which gets no comma; this relies on that column's
        // text not being empty.
        for (const InputColumn& column : InputColumns())
            row += std::string(row.empty() ? "" : ",") + ColumnText(*column.step, record);
        input += row + "\n";
    }
    const BatchRun run = Batch(input);
    // One refused row would change this status, so it also shows that the values drawn lie within
    // the dialog's ranges.
    EXPECT_EQ(run.outcome.status, kBatchComputed);
    ASSERT_EQ(run.rows.size(), records.size() + 1);
    for (std::size_t k = 0; k < records.size(); ++k) {
        std::vector<std::string> expected = ViewFigures(records[k]);
        expected.push_back("");
        // The expected figures come from the record in memory, the actual ones from its text, so a
        // digit lost in writing or reading the inputs can show here.
        ASSERT_EQ(Results(run.rows[k + 1]), expected) << k;
    }
}

// "First" means the first row of the input, not the first that succeeds: in the first batch the
// row with 30 computes, yet nothing is kept.
TEST(BatchTest, TheFirstRowIsKeptForThePictureOnlyWhenItComputed) {
    const BatchRun failed = Batch("tc\nx\n30\n");
    EXPECT_FALSE(failed.outcome.first);
    const BatchRun computed = Batch("tc\n30\nx\n");
    ASSERT_TRUE(computed.outcome.first);
    EXPECT_EQ(computed.outcome.first->record.m_tc, 30);
    EXPECT_EQ(computed.outcome.first->results.tz, 30);
}

TEST(BatchTest, AnOutputThatCannotBeWrittenIsAFileError) {
    // Opening this Linux device succeeds, but writing to it fails as if the disk were full.
    // Buffered output hides that until a flush, and 20000 rows are enough to overflow the buffer
    // during the run.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::string input = "tc\n";
    for (int k = 0; k < 20000; ++k)
        input += "20\n";
    const BatchRun run = Batch(input, full);
    std::fclose(full);
    EXPECT_EQ(run.outcome.status, kBatchFileError);
    EXPECT_NE(run.messages.find("could not be written"), std::string::npos);
}

// The page's CSV: read back with the exchange's rule, every input is its
// exact value, every result as the view shows it and in full.
TEST(ExportCsvTest, InputsAndResultsReadBackExactly) {
    // The values are picked to strain the text: 0.1 + 0.2 needs 17 digits, 1e-7 an exponent, Lx
    // and lx differ only by case, and tc at its lower bound makes beta infinite.
    SourceData record = DefaultSourceData();
    record.m_b = 0.1 + 0.2;
    record.m_Lx = 1e-7;
    record.m_lx = 0.3;
    record.m_caseType = 1;
    record.m_tc = -273;
    const ThermalResults results = ComputeResults(record);
    const auto rows = Records(ExportCsv(record, results));
    ASSERT_EQ(rows.size(), 2u);
    // Twenty inputs, then nine results as the view shows them, then the same nine in full; hence
    // the offsets 20 and 29 below.
    ASSERT_EQ(rows[0].size(), 20u + 9u + 9u);
    ASSERT_EQ(rows[1].size(), rows[0].size());
    std::size_t k = 0;
    for (const InputColumn& column : InputColumns()) {
        EXPECT_EQ(rows[0][k], column.name);
        // Each column is read into a fresh default record, so a value left by an earlier column
        // cannot mask a failed read.
        SourceData read = DefaultSourceData();
        EXPECT_EQ(ReadColumn(*column.step, rows[1][k], read), std::nullopt) << rows[1][k];
        EXPECT_EQ(ColumnText(*column.step, read), ColumnText(*column.step, record));
        ++k;
    }
    // The columns follow the exchange table's order: b is 0, Lx is 1 and caseType is 10.
    EXPECT_EQ(rows[1][0], "0.30000000000000004");
    EXPECT_EQ(rows[1][1], "1e-07");
    EXPECT_EQ(rows[1][10], "1");
    const std::vector<std::string> figures = ViewFigures(record);
    const auto values = ResultValues(results);
    for (std::size_t r = 0; r < kResultCount; ++r) {
        EXPECT_EQ(rows[0][20 + r], kResultColumns[r]);
        EXPECT_EQ(rows[1][20 + r], figures[r]);
        EXPECT_EQ(rows[0][29 + r], std::string(kResultColumns[r]) + "_full");
        // Infinity is compared as text, since the number grammar is made of digits; finite values
        // must parse back exactly, with no tolerance.
        if (std::isinf(values[r])) {
            EXPECT_EQ(rows[1][29 + r], "inf");
        } else {
            EXPECT_EQ(ParseNumber(rows[1][29 + r]), values[r]) << rows[1][29 + r];
        }
    }
    EXPECT_EQ(rows[1][29 + 8], "inf");  // beta at tc = -273
}

// The cases pin where the exponent form begins: 1e-5 and 1e16 are still spelled out, 1.5e-6 and
// 1e17 are not. Negative zero is checked as text because -0.0 == 0.0 would hide a lost sign.
TEST(FormatRoundTripTest, TheShortestTextThatReadsBackAsTheValue) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {0.5, "0.5"},
        {9.96, "9.96"},
        {0.002, "0.002"},
        {1e-5, "0.00001"},
        {1.5e-6, "1.5e-06"},
        {1e16, "10000000000000000"},
        {1e17, "1e+17"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-7, "1e-07"},
        {120, "120"},
        {1e21, "1e+21"},
        {-0.0, "-0"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatRoundTrip(c.value), c.text);
    std::mt19937_64 random(7);
    for (int k = 0; k < 20000; ++k) {
        double value;
        const std::uint64_t bits = random();
        // Random bit patterns reach the whole range of exponents, which a uniform distribution
        // would hardly do; memcpy turns the bits into a double without breaking the aliasing
        // rules.
        std::memcpy(&value, &bits, sizeof value);
        // NaN equals nothing, itself included, and the infinities have their text checked above.
        if (!std::isfinite(value)) continue;
        const std::string text = FormatRoundTrip(value);
        EXPECT_EQ(ParseNumber(text), value) << text;
        // Guards against the decimal comma when the run uses the Russian locale.
        EXPECT_EQ(text.find(','), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace termavik

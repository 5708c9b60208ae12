// The report's tables as data: every figure as the report prints it, field
// by field, for random units in both languages (an endless To too); the
// full doubles read back as exactly the values; the CSV read back by the
// suite's reader is the tables, a quote in a name and all, whatever the C
// library's locale. The command line's tests read it with Python's csv
// module, and the JSON with its json module.
#include "export/tables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "core/tokens.h"
#include "dialogue/report.h"
#include "suite/csv.h"
#include "tests/support/comma_locale.h"
#include "tests/support/language.h"
#include "tests/support/random_unit.h"

namespace relcalc {
namespace {

using testing::LanguageScope;
using testing::RandomUnit;
using testing::UniformUnit;
using testing::Unit;

// Four fixed units, then 200 random ones from a generator with a constant seed, so that a unit
// that fails in one run can be met again in the next.
std::vector<Unit> Units() {
    std::vector<Unit> units = {UniformUnit(0, 1000), UniformUnit(32767, 100000),
                               UniformUnit(1, 0.5), UniformUnit(-3, 3)};
    std::mt19937_64 random(2024);
    for (int i = 0; i < 200; ++i)
        units.push_back(RandomUnit(random));
    return units;
}

// Splits at white space, so the padding of a report column drops out and only the figures are
// compared, not their spacing.
std::vector<std::string> Words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The range isn't checked: the row must hold at least from + count cells, or the iterators run
// past its end.
std::vector<std::string> Cells(const std::vector<std::string>& row, std::size_t from,
                               std::size_t count) {
    return {row.begin() + static_cast<std::ptrdiff_t>(from),
            row.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

// The reference points into the caller's vector, which must outlive it. An unknown name throws, so
// a renamed table fails the test with that name instead of being passed over.
const ResultTable& Table(const std::vector<ResultTable>& tables, std::string_view name) {
    for (const ResultTable& table : tables)
        if (table.name == name) return table;
    throw std::runtime_error("no table " + std::string(name));
}

TEST(Tables, EveryFigureIsTheReportsOwn) {
    // The empty string stands for Russian, "en" for English. The scope has to be in place before
    // the report and the tables are made, since type names are compared between the two.
    for (const char* language : {"", "en"}) {
        const LanguageScope scope(language);
        for (const Unit& unit : Units()) {
            // The markup and quotes make the name easy to recognise in the search through all
            // cells at the end of the loop.
            const std::string performer = "<b>&\"x\"";
            const ReportData data{"title",
                                  performer,
                                  unit.Ts,
                                  unit.Tp,
                                  unit.catalogue,
                                  unit.result,
                                  ReportDate{2001, 3, 5, 1}};
            // Both forms of the lines are needed. CP866 has one byte to a character, so substr can
            // cut by column there; in UTF-8 a Cyrillic letter takes two bytes and the same offsets
            // would miss.
            const std::vector<std::string> cp866 = ReportLines(data);
            std::vector<std::string> lines;
            for (const std::string& line : cp866)
                lines.push_back(Cp866ToUtf8(line));
            const std::vector<ResultTable> tables = ResultTables(unit.Figures());

            const ResultTable& entry = Table(tables, "entry");
            // An ASSERT, as the loop below indexes these rows and must not start if some are
            // lacking.
            ASSERT_EQ(entry.rows.size(), 11u);
            for (std::size_t r = 0; r < 11; ++r) {
                const std::vector<std::string>& row = entry.rows[r];
                EXPECT_EQ(row[0], std::to_string(r + 1));
                // The name's 32 columns hold a blank, the type's name and
                // full stops; the three figures follow.
                const std::string name = Cp866ToUtf8(cp866[8 + r].substr(7, 32));
                // rfind from position 0 is a test for a prefix: what follows the name in its
                // column is left unchecked.
                EXPECT_EQ(name.rfind(" " + row[1], 0), 0u) << lines[8 + r];
                // Column 39 is where the name ends, 7 + 32. Cells 2 to 4 are the rounded figures;
                // the full ones after them have their own test.
                EXPECT_EQ(Cells(row, 2, 3), Words(Cp866ToUtf8(cp866[8 + r].substr(39))))
                    << lines[8 + r];
            }
            const ResultTable& estimates = Table(tables, "estimates");
            ASSERT_EQ(estimates.rows.size(), 3u);
            for (std::size_t j = 0; j < 3; ++j)
                EXPECT_EQ(Cells(estimates.rows[j], 0, 4), Words(lines[27 + j])) << lines[27 + j];

            const ResultTable& time = Table(tables, "time");
            ASSERT_EQ(time.rows.size(), 15u);
            // Line 36 after its heading of seven columns: the five times.
            const std::vector<std::string> hours = Words(Cp866ToUtf8(cp866[35].substr(6 + 7)));
            // The report has a line for each j and a column for each time, the table a row for
            // each pair. For j = 1 and k = 2, row 7 must match the third time and word 3 of
            // lines[38], whose word 0 is the label shared by five rows.
            for (std::size_t j = 0; j < 3; ++j) {
                const std::vector<std::string> printed = Words(lines[37 + j]);
                for (std::size_t k = 0; k < 5; ++k) {
                    const std::vector<std::string>& row = time.rows[j * 5 + k];
                    EXPECT_EQ(row[0], printed[0]);
                    EXPECT_EQ(row[1], std::to_string(k + 1));
                    EXPECT_EQ(row[2], hours[k]);
                    EXPECT_EQ(row[3], printed[1 + k]);
                }
            }
            const ResultTable& conditions = Table(tables, "conditions");
            EXPECT_EQ(Cells(conditions.rows[0], 0, 2),
                      (std::vector<std::string>{std::to_string(unit.Ts), std::to_string(unit.Tp)}));
            // The user's name is no figure: it is in no table.
            for (const ResultTable& table : tables)
                for (const auto& row : table.rows)
                    for (const std::string& cell : row)
                        EXPECT_EQ(cell.find("<b>"), std::string::npos);
        }
    }
}

// Where the report rounds, the "_full" column holds the double itself.
TEST(Tables, TheFullFiguresReadBackAsTheValues) {
    const testing::CommaLocale comma;
    for (const Unit& unit : Units()) {
        const std::vector<ResultTable> tables = ResultTables(unit.Figures());
        // Infinity is compared as text, everything else with == and no tolerance, so a figure
        // written with too few digits fails.
        const auto exactly = [](const std::string& text, double value) {
            if (std::isinf(value)) return text == (value > 0 ? "inf" : "-inf");
            return ParseRealToken(text) == value;
        };
        EXPECT_TRUE(exactly(Table(tables, "conditions").rows[0][2], unit.T));
        // Catalogue rows count from 1 and table rows from 0, hence r - 1 below.
        for (int r = 1; r <= ElementTypeCount; ++r) {
            const ElementType& type = CatalogueRow(unit.catalogue, r);
            const auto& row = Table(tables, "entry").rows[static_cast<std::size_t>(r - 1)];
            EXPECT_TRUE(exactly(row[5], type.loadFactor)) << row[5];
            EXPECT_TRUE(exactly(row[6], type.failureRate)) << row[6];
        }
        for (std::size_t j = 0; j < 3; ++j) {
            const auto& row = Table(tables, "estimates").rows[j];
            // The rates run in the opposite order to the other two arrays: row 0 takes
            // totalRate[0] with mtbf[2] and probability[2], row 2 takes totalRate[2] with mtbf[0]
            // and probability[0].
            EXPECT_TRUE(exactly(row[4], unit.result.totalRate[j])) << row[4];
            EXPECT_TRUE(exactly(row[5], unit.result.mtbf[2 - j])) << row[5];
            EXPECT_TRUE(exactly(row[6], unit.result.probability[2 - j])) << row[6];
            for (std::size_t k = 0; k < 5; ++k) {
                const auto& point = Table(tables, "time").rows[j * 5 + k];
                // The result is indexed by time first, the table by j first: row 7 holds
                // probabilityTable[2][1].
                EXPECT_TRUE(exactly(point[4], unit.result.probabilityTable[k][j])) << point[4];
                EXPECT_EQ(ParseRealToken(point[2]), unit.result.timePoints[k]);
            }
        }
    }
}

std::vector<std::vector<std::string>> ReadBack(const std::string& csv) {
    // The stream reads straight from the string's buffer, so csv must stay alive until fclose. The
    // cast only satisfies the signature; mode "r" writes nothing.
    std::FILE* in = ::fmemopen(const_cast<char*>(csv.data()), csv.size(), "r");
    EXPECT_NE(in, nullptr);
    suite::csv::Reader reader(in);
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> fields;
    suite::csv::Reader::Status status;
    while ((status = reader.Next(fields)) == suite::csv::Reader::Status::kRecord)
        records.push_back(fields);
    // The loop stops at any status but kRecord; this tells the end of the text from a reading
    // error.
    EXPECT_EQ(status, suite::csv::Reader::Status::kEnd);
    std::fclose(in);
    return records;
}

TEST(Tables, TheCsvReadsBackAsTheTables) {
    const testing::CommaLocale comma;
    Unit connectors = UniformUnit(7, 1000.25);
    BeginEntry(connectors.catalogue, 11);
    AddGroupCount(connectors.catalogue, 11, 5);
    // Called after row 11 is changed, so that the result belongs to the changed catalogue.
    connectors.Compute();
    for (const char* language : {"", "en"}) {
        const LanguageScope scope(language);
        for (const Unit& unit : {connectors, UniformUnit(0, 1000)}) {
            const RunFigures figures = unit.Figures();
            const std::vector<std::vector<std::string>> records = ReadBack(TablesCsv(figures));
            // The records are the tables, each after its header, with an
            // empty line between two.
            const std::vector<std::vector<std::string>> expected = CsvRecords(figures);
            // Walks through the expected records once, across all tables.
            std::size_t at = 0;
            for (const ResultTable& table : ResultTables(figures)) {
                // No empty line comes before the first table. Elsewhere it counts as a record with
                // one empty field.
                if (at) {
                    EXPECT_EQ(expected[at++], std::vector<std::string>{""});
                }
                EXPECT_EQ(expected[at++][0], "table");
                for (const auto& row : table.rows) {
                    EXPECT_EQ(expected[at][0], table.name);
                    // The table's name takes field 0, so the row's cells start at 1. The step to
                    // the next record is made here, after both checks.
                    EXPECT_EQ(Cells(expected[at++], 1, row.size()), row);
                }
            }
            // Nothing may be left over after the last table.
            EXPECT_EQ(at, expected.size());
            EXPECT_EQ(records, expected);
        }
    }
    // The loop's scopes have ended, so the language is set again. The raw text is searched because
    // reading back alone wouldn't show how the quote is written: doubled, inside a quoted field.
    const LanguageScope russian("");
    EXPECT_NE(TablesCsv(connectors.Figures()).find("entry,11,\"РАЗ\"\"ЕМЫ\",5,1.00,"),
              std::string::npos);
}

}  // namespace
}  // namespace relcalc

// Scripted runs of the built program compared byte for byte with the expected
// report and help files. The expected files are kept as UTF-8 with plain line
// ends so that they can be read and reviewed; the test turns them into CP866
// with CR LF through the C library's iconv, independently of the program's
// own code page table.
#include <gtest/gtest.h>
#include <iconv.h>

#include <ctime>
#include <string>

#include "tests/support/files.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/worked_example.h"

namespace relcalc::testing {
namespace {

std::string Cp866WithCrLf(const std::string& utf8) {
    std::string crlf;
    for (char c : utf8) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    iconv_t cd = ::iconv_open("CP866", "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string out(crlf.size(), '\0');
    char* in = crlf.data();
    std::size_t inLeft = crlf.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    EXPECT_NE(::iconv(cd, &in, &inLeft, &outPtr, &outLeft), static_cast<std::size_t>(-1));
    ::iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

std::string Expected(const std::string& name) {
    const std::string text = ReadFile(std::string(RELCALC_E2E_DATA) + "/" + name);
    EXPECT_FALSE(text.empty()) << name;
    return Cp866WithCrLf(text);
}

// Line 4 of the report as it reads on the given day.
std::string DateLine(std::time_t when) {
    static const char* const kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    std::tm local{};
    ::localtime_r(&when, &local);
    char line[64];
    std::snprintf(line, sizeof line, "%24s%s, %2d-%2d-%2d", "", kDays[local.tm_wday], local.tm_mday,
                  local.tm_mon + 1, local.tm_year + 1900);
    return line;
}

// The expected report with its date line as on the day of the run; a run
// across midnight may carry either date.
void ExpectReport(const std::string& actual, const std::string& expectedFile, std::time_t before,
                  std::time_t after) {
    const std::string expected = Expected(expectedFile);
    const std::string placeholder = "<DATE>";
    const std::size_t at = expected.find(placeholder);
    ASSERT_NE(at, std::string::npos);
    std::string onDayBefore = expected, onDayAfter = expected;
    onDayBefore.replace(at, placeholder.size(), DateLine(before));
    onDayAfter.replace(at, placeholder.size(), DateLine(after));
    if (actual != onDayAfter) {
        EXPECT_EQ(actual, onDayBefore);
    }
}

struct Case {
    const char* what;
    std::string answers;
    const char* reportName;  // as the program names the file
    const char* expectedReport;
    const char* helpName;  // empty: no help file asked for
};

TEST(WorkedExampleTest, ReportAndHelpFilesByteForByte) {
    const Case cases[] = {
        {"worked example, help saved",
         HelpAnswers(true, "help.txt") + EntryAnswers() + ReportToFile("report.txt"), "report.txt",
         "worked_example.report.utf8.txt", "help.txt"},
        // Refused answers asked again, several answers on one line, a
        // correction, the lowest temperatures, an empty name and a report
        // file name cut to 14 characters.
        {"solder joints only",
         "\n\n\nN\nN\n"
         "\n"
         "12 0.5\n0\n"         // row 1, corrected below
         "abc 0\n"             // row 2: letters refused, 0 from the same line
         "65586\n0\n"          // row 3: beyond 16 bits, refused
         "0\n0\n0\n0\n0\n0\n"  // rows 4 to 9
         "150\n0\n"            // rows 10 and 11
         "D\nY\n12\n1\n0\nN\n"
         "39\n40\n4\n5\n0\n3\n"
         "2\nsolder-joints-report.txt\n",
         "solder-joints-", "solder_joints.report.utf8.txt", ""},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::time_t before = std::time(nullptr);
        const RunResult run = RunRelcalc({dir.path(), c.answers, "", {}});
        const std::time_t after = std::time(nullptr);
        EXPECT_FALSE(run.timedOut) << c.what;
        EXPECT_EQ(run.status, 0) << c.what << "\n" << run.err;
        EXPECT_EQ(run.err, "") << c.what;
        EXPECT_EQ(run.out, "") << c.what;
        ExpectReport(ReadFile(dir.path() / c.reportName), c.expectedReport, before, after);
        if (*c.helpName) {
            EXPECT_EQ(ReadFile(dir.path() / c.helpName), Expected("help.utf8.txt"));
        }
    }
}

}  // namespace
}  // namespace relcalc::testing

// Scripted runs of the built program compared byte for byte with the expected
// report and help files. The expected files are kept as UTF-8 with plain line
// ends so that they can be read and reviewed; the test turns them into CP866
// with CR LF through the C library's iconv, independently of the program's
// own code page table.
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "core/cp866.h"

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

// The language as a user's environment gives it, whatever the test's own.
std::vector<std::string> Environment(const char* language, const char* lcAll,
                                     const char* lcMessages, const char* lang) {
    return {std::string("LANGUAGE=") + language, std::string("LC_ALL=") + lcAll,
            std::string("LC_MESSAGES=") + lcMessages, std::string("LANG=") + lang};
}

// An English desktop: the same worked example (with the name in Latin
// letters), its report and help file in English, plain ASCII with CR LF,
// line for line and figure for figure where the Russian ones have theirs.
TEST(WorkedExampleTest, InEnglishReportAndHelpFilesByteForByte) {
    TempDir dir;
    const std::string answers = HelpAnswers(true, "help.txt") +
                                EntryAnswers(Answers::Scripted, "Ivanov I.I. gr. 123") +
                                ReportToFile("report.txt");
    const std::time_t before = std::time(nullptr);
    const RunResult run =
        RunRelcalc({dir.path(), answers, "", Environment("", "", "", "en_US.UTF-8")});
    const std::time_t after = std::time(nullptr);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    const std::string report = ReadFile(dir.path() / "report.txt");
    const std::string help = ReadFile(dir.path() / "help.txt");
    ExpectReport(report, "worked_example.report.en.utf8.txt", before, after);
    EXPECT_EQ(help, Expected("help.en.utf8.txt"));
    for (const std::string* text : {&report, &help})
        EXPECT_TRUE(std::all_of(text->begin(), text->end(),
                                [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
}

// How the language is chosen, as the C library chooses its messages': the
// LANGUAGE list unless the locale is C or POSIX, then LC_ALL, LC_MESSAGES,
// LANG; English where English comes first, the program's own Russian
// everywhere else, a language without a catalogue included.
TEST(WorkedExampleTest, TheLanguageComesFromTheEnvironment) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        bool english;
    };
    const Case cases[] = {
        {"", "", "", "", false},
        {"", "", "", "C", false},
        {"", "", "", "C.UTF-8", false},
        {"", "", "", "POSIX", false},
        {"", "", "", "ru_RU.UTF-8", false},
        {"", "", "", "en_US.UTF-8", true},
        {"", "", "", "en_GB", true},
        {"", "", "", "en", true},
        {"", "", "", "de_DE.UTF-8", false},
        {"", "", "en_GB.UTF-8", "ru_RU.UTF-8", true},
        {"", "ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8", false},
        {"", "en_US.UTF-8", "", "ru_RU.UTF-8", true},
        {"", "C", "", "en_US.UTF-8", false},
        {"en:ru", "", "", "ru_RU.UTF-8", true},
        {"ru:en", "", "", "en_US.UTF-8", false},
        {"de:en", "", "", "de_DE.UTF-8", true},
        {"en", "", "", "C", false},  // LANGUAGE counts only beside a locale
        {"en", "", "", "", false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string answers = HelpAnswers() + EntryAnswers() + "3\n";
        const RunResult run = RunRelcalc(
            {dir.path(), answers, "", Environment(c.language, c.lcAll, c.lcMessages, c.lang)});
        const std::string what = std::string("LANGUAGE=") + c.language + " LC_ALL=" + c.lcAll +
                                 " LC_MESSAGES=" + c.lcMessages + " LANG=" + c.lang;
        EXPECT_EQ(run.status, 0) << what << "\n" << run.err;
        const std::string title = run.out.substr(0, run.out.find('\r'));
        EXPECT_EQ(Cp866ToUtf8(title),
                  std::string(c.english ? 7 : 14, ' ') +
                      (c.english ? "   ***  RELIABILITY OF ELECTRONIC EQUIPMENT  ***"
                                 : "   ***  РАСЧЕТ НАДЕЖНОСТИ РЭА НА ЭВМ  ***"))
            << what;
    }
}

}  // namespace
}  // namespace relcalc::testing

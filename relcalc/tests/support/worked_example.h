#pragma once

// The worked example that the tests share: rows 1, 2, 6 and 10 entered
// (12 at 0.5 and 8 at 0.7; 40 at 0.3; 10 at 0.4; 150 of the fixed-load
// row 10), Ts 50, Tp 20, T 1000, reported on Monday, 5 March 2001. As data
// for the report writer, and as the answers a user gives, in pieces that the
// tests vary.

#include <cstdint>
#include <string>

#include "core/catalogue.h"
#include "core/reliability.h"
#include "dialogue/report.h"

namespace relcalc::testing {

struct WorkedExample {
    ElementCatalogue catalogue{};
    ReliabilityResult result{};
    std::string title;
    std::string performer;  // CP866
    std::int16_t Ts = 50;
    std::int16_t Tp = 20;
    ReportDate date{2001, 3, 5, 1};

    WorkedExample();
    ReportData Data() const {
        return ReportData{title, performer, Ts, Tp, catalogue, result, date};
    }
};

// The user's name in the worked example (UTF-8).
inline constexpr const char* kPerformer = "Иванов И.И. гр. 123";

// How the answers come: lines of a script ("\n" after each; a Y/N question
// takes a line), or keys typed on the terminal ("\r" for Enter; a Y/N
// question takes one key).
enum class Answers { Scripted, Typed };

// The three help pages, "no" to viewing them again, and the disk question:
// saveHelp answers it "Y" and gives the file name.
std::string HelpAnswers(Answers how = Answers::Scripted, bool saveHelp = false,
                        const std::string& helpName = "");
inline std::string HelpAnswers(bool saveHelp, const std::string& helpName = "") {
    return HelpAnswers(Answers::Scripted, saveHelp, helpName);
}

// The user's name, the eleven rows, no corrections, Ts, Tp and T.
std::string EntryAnswers(Answers how = Answers::Scripted,
                         const std::string& performer = kPerformer);

// The device question answered 2 and the file name.
std::string ReportToFile(const std::string& name, Answers how = Answers::Scripted);

}  // namespace relcalc::testing

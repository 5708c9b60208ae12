#pragma once

// Answers for scripted runs of the worked example (rows 1, 2, 6 and 10
// entered, Ts 50, Tp 20, T 1000), in pieces that the tests vary.

#include <string>

namespace relcalc::testing {

// The three help pages, "no" to viewing them again, and the disk question:
// saveHelp answers it "Y" and gives the file name.
inline std::string HelpAnswers(bool saveHelp = false, const std::string& helpName = "") {
    return std::string("\n\n\nN\n") + (saveHelp ? "Y\n" + helpName + "\n" : "N\n");
}

// The user's name, the eleven rows, no corrections, Ts, Tp and T.
inline std::string EntryAnswers() {
    return "Иванов И.И. гр. 123\n"
           "12\n0.5\n8\n0.7\n0\n"  // row 1
           "40\n0.3\n0\n"          // row 2
           "0\n0\n0\n"             // rows 3 to 5
           "10\n0.4\n0\n"          // row 6
           "0\n0\n0\n"             // rows 7 to 9
           "150\n0\n"              // rows 10 and 11
           "N\n50\n20\n1000\n";
}

inline std::string ReportToFile(const std::string& name) {
    return "2\n" + name + "\n";
}

}  // namespace relcalc::testing

/*
 * Gives one example in two forms: a filled catalogue with its result, and the answers that enter
 * the same numbers in the dialogue. The constructor and kRowAnswers must agree, so a number
 * changed in one has to be changed in the other.
 */
#include "tests/support/worked_example.h"

#include "core/cp866.h"

namespace relcalc::testing {
namespace {

// The answers of the rows, one question each.
constexpr const char* kRowAnswers[] = {
    "12",  "0.5", "8", "0.7", "0",  // row 1
    "40",  "0.3", "0",              // row 2
    "0",   "0",   "0",              // rows 3 to 5
    "10",  "0.4", "0",              // row 6
    "0",   "0",   "0",              // rows 7 to 9
    "150", "0",                     // rows 10 and 11
};

std::string Line(const std::string& text, Answers how) {
    return text + (how == Answers::Scripted ? "\n" : "\r");
}

// The answer to a Y/N question: a line of its own, or a single key.
std::string Key(const std::string& key, Answers how) {
    // A typed key gets no Enter, which would be left over as the answer to the next question.
    return how == Answers::Scripted ? key + "\n" : key;
}

// The row is begun only while its count is 0, so a second group joins the first: row 1 takes 12 at
// 0.5, then 8 at 0.7.
void Group(ElementCatalogue& catalogue, int row, std::int16_t n, double k) {
    if (CatalogueRow(catalogue, row).count == 0) BeginEntry(catalogue, row);
    AddGroupCount(catalogue, row, n);
    AddGroupLoad(catalogue, row, n, k);
}

}  // namespace

WorkedExample::WorkedExample()
    : title(Utf8ToCp866("   ***  РАСЧЕТ НАДЕЖНОСТИ РЭА НА ЭВМ  ***")),
      performer(Utf8ToCp866(kPerformer)) {
    InitCatalogue(catalogue);
    Group(catalogue, 1, 12, 0.5);
    Group(catalogue, 1, 8, 0.7);
    Group(catalogue, 2, 40, 0.3);
    Group(catalogue, 6, 10, 0.4);
    BeginEntry(catalogue, 10);
    AddGroupCount(catalogue, 10, 150);
    for (const int fixed : {5, 11}) {
        BeginEntry(catalogue, fixed);
        AddGroupCount(catalogue, fixed, 0);
    }
    // T has no member here; this 1000 must match the last answer in EntryAnswers.
    result = ComputeReliability(catalogue, Ts, Tp, 1000);
}

std::string HelpAnswers(Answers how, bool saveHelp, const std::string& helpName) {
    std::string answers = Line("", how) + Line("", how) + Line("", how) + Key("N", how);
    return answers + (saveHelp ? Key("Y", how) + Line(helpName, how) : Key("N", how));
}

std::string EntryAnswers(Answers how, const std::string& performer) {
    std::string answers = Line(performer, how);
    // Counts and loads alternate until a count of 0 ends the row, as in 12, 0.5, 8, 0.7, 0; row 10
    // takes 150 alone.
    for (const char* answer : kRowAnswers)
        answers += Line(answer, how);
    return answers + Key("N", how) + Line("50", how) + Line("20", how) + Line("1000", how);
}

std::string ReportToFile(const std::string& name, Answers how) {
    return Line("2", how) + Line(name, how);
}

}  // namespace relcalc::testing

/*
 * Holds the expected result lines for two casings and pairs such lines with their drawing
 * positions, ready to compare with recorded text runs.
 */
#include "tests/support/defaultlines.h"

const std::vector<std::string> kSealedLines = {
    "Sкс = 0.140000",  "lz = 3.310000",      "Sз = 2.026000",
    "Sкв = 0.230496",  "СИГМАкс = 1.120000", "tз = 20.000000",
    "tm1 = 20.000000", "tm2 = 20.000000",    "БЕТА 1,2 = 0.003413",
};

// Only the Sкс, lz, Sз and СИГМАкс lines differ from the sealed list.
const std::vector<std::string> kPerforatedLines = {
    "Sкс = 0.240000",  "lz = 1.002000",      "Sз = 0.641200",
    "Sкв = 0.230496",  "СИГМАкс = 1.920000", "tз = 20.000000",
    "tm1 = 20.000000", "tm2 = 20.000000",    "БЕТА 1,2 = 0.003413",
};

std::vector<TextRun> RunsOf(const std::vector<std::string>& lines) {
    std::vector<TextRun> runs;
    // Line k = 2 lands at y = 10 + 20 * 2 = 50; an empty list gives no runs.
    for (std::size_t k = 0; k < lines.size(); ++k)
        runs.push_back({10, 10 + 20 * static_cast<int>(k), lines[k]});
    return runs;
}

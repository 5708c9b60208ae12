#pragma once

#include <string>
#include <vector>

#include "tests/support/textrecorder.h"

// The nine result lines of the default input, with the sealed casing (the
// default) and with the perforated one.
extern const std::vector<std::string> kSealedLines;
extern const std::vector<std::string> kPerforatedLines;

// The text runs that draw `lines` as the view lays them out: line k with its
// reference point at (10, 10 + 20k).
std::vector<TextRun> RunsOf(const std::vector<std::string>& lines);

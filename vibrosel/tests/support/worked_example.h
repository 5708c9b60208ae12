#pragma once

#include <array>
#include <string>

// The worked example: the window's default figures and what "Расчет" shows
// for them, under a comma as the decimal separator. P3 uses the rounded P1
// (69.4445, not 69.4444); Zв is the product of the rounded n and Za (0.0016,
// not 0.0015); nв follows from Zв = 0.0016.
namespace vibrosel_test {

// m, Y1, Y3, Kz, f and a, in the order of vibrosel::Input.
inline const std::array<std::string, 6> kWorkedInputs = {"25", "150", "120", "32,3", "30", "10"};

// Pa, P1, P3, v, n, Э, Za, Zв and nв as numbers, in the order of vibrosel::Result.
inline const std::array<std::string, 9> kWorkedResults = {
    "61,25", "55,5556", "69,4445", "2,622", "0,5609", "43,91", "0,0028", "0,0016", "5,8009"};

// The same as the result labels show them, with their units.
inline const std::array<std::string, 9> kWorkedLabels = {"61,25 H",  "55,5556 H", "69,4445 H",
                                                         "2,622",    "0,5609",    "43,91 %",
                                                         "0,0028 м", "0,0016 м",  "5,8009"};

}  // namespace vibrosel_test

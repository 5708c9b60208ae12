#pragma once

#include <string>

// Whether this run is under a Russian environment (LC_ALL=ru_...). Once the
// C library has taken its locale from it, as the program makes it do, printf
// writes a decimal comma; the checks that the comma never reaches the
// program's texts need such a run and skip in the others.
bool RussianEnvironment();

// What printf's "%.1f" writes for `value` under the C library's locale.
std::string PrintfOneDecimal(double value);

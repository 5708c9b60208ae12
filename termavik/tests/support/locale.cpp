/*
 * Judges the environment by LC_ALL alone and shows which decimal separator printf writes at the
 * moment.
 */
#include "tests/support/locale.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool RussianEnvironment() {
    const char* lang = std::getenv("LC_ALL");
    return lang && std::strncmp(lang, "ru", 2) == 0;
}

std::string PrintfOneDecimal(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", value);
    return buf;
}

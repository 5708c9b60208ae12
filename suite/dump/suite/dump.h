#pragma once

// What the result dumps share: their command line, and doubles written so
// that two outputs are equal exactly when every result is equal to the bit.
//
// A dump program is called as `NAME [COUNT [SEED]]` and writes plain text to
// the standard output; `cmp` of two outputs judges whether two builds (other
// compiler options, another processor) compute the same.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace suite {

struct DumpArguments {
    std::uint64_t count;
    std::uint64_t seed;
};

// COUNT and SEED as decimal numbers; nothing given keeps the defaults. A
// wrong argument ends the program with status 2.
inline DumpArguments ParseDumpArguments(int argc, char** argv, std::uint64_t defaultCount) {
    DumpArguments arguments{defaultCount, 1};
    std::uint64_t* fields[] = {&arguments.count, &arguments.seed};
    if (argc > 3) {
        std::fprintf(stderr, "usage: %s [COUNT [SEED]]\n", argv[0]);
        std::exit(2);
    }
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        *fields[i - 1] = std::strtoull(argv[i], &end, 10);
        if (end == argv[i] || *end != '\0') {
            std::fprintf(stderr, "%s: not a number: %s\n", argv[0], argv[i]);
            std::exit(2);
        }
    }
    return arguments;
}

// The bits of x in hexadecimal, then its value to 17 significant digits. A
// not-a-number is written "nan" alone: its sign and payload say nothing about
// the computation and differ between processors (x86-64 makes 0/0 negative,
// aarch64 positive).
inline void AppendExact(std::string& out, double x) {
    if (std::isnan(x)) {
        out += "nan";
        return;
    }
    char buffer[48];
    const int n =
        std::snprintf(buffer, sizeof buffer, "%016llx %.17g",
                      static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)), x);
    out.append(buffer, static_cast<std::size_t>(n));
}

// Writes out to the standard output and empties it; any failure ends the
// program with status 1, so that a short output never compares as equal.
inline void Flush(std::string& out) {
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size()) {
        std::perror("write");
        std::exit(1);
    }
    out.clear();
}

inline void FinishDump(std::string& out) {
    Flush(out);
    if (std::fflush(stdout) != 0) {
        std::perror("write");
        std::exit(1);
    }
}

}  // namespace suite

#pragma once

// The options every program of the suite answers before it sets anything up
// (no terminal modes, no window, no toolkit): --help (or -h) and --version on
// the standard output with status 0, and a one-line complaint plus the usage on
// standard error with status 2 for an option the program does not know.
// Header-only, so that it adds nothing to what a program links.

#include <cstdio>
#include <optional>
#include <string_view>

#include "suite/printable.h"
#include "suite/version.h"

namespace suite {

struct ProgramUsage {
    const char* name;   // the program's name as typed
    const char* usage;  // what --help prints, ending with a line end
};

// Writes `message` and the argument it is about, then the usage, on standard
// error; the status a program ends with after a wrong command line. The
// argument is echoed with its control characters escaped.
inline int UsageError(const ProgramUsage& program, const char* message, const char* argument) {
    std::fprintf(stderr, "%s: %s '%s'\n%s", program.name, message, Printable(argument).c_str(),
                 program.usage);
    return 2;
}

// How many values follow an option the program knows (0 or 1), or -1 for an
// option it does not know.
using OptionValues = int (*)(std::string_view option);

// Looks at the options up to a lone "--", which ends them. The first --help,
// -h or --version is answered and gives the status to end with; an option
// starting with "--" that neither is nor `known` accepts is refused. No value
// means the command line is the program's to read; the values that `known`
// options take are skipped, so an option's value may start with "--".
inline std::optional<int> AnswerInfoOptions(const ProgramUsage& program, int argc, char** argv,
                                            OptionValues known = nullptr) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        const bool help = arg == "--help" || arg == "-h";
        if (help || arg == "--version") {
            if (help)
                std::fputs(program.usage, stdout);
            else
                std::printf("%s %s\n", program.name, SUITE_VERSION);
            // A full disk or a closed pipe must not pass for a shown text.
            if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
            std::fprintf(stderr, "%s: cannot write to the standard output\n", program.name);
            return 1;
        }
        const int values = known ? known(arg) : -1;
        if (values > 0) {
            i += values;
        } else if (values < 0 && arg.starts_with("--")) {
            return UsageError(program, "unrecognized option", argv[i]);
        }
    }
    return std::nullopt;
}

}  // namespace suite

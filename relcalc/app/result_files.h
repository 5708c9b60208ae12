#pragma once

// Scripted mode's additions on the command line: the run's tables as CSV
// (--csv FILE) or JSON (--json FILE) and its picture as SVG (--plot FILE),
// written beside the report once it is written, each to its own file ("-":
// the standard output, after the report where that goes there too).
//
// A file is replaced safely: the new one is written in full beside it under
// a hidden name, then takes the name in one step (rename), so that a failed
// write leaves the old file as it was. A name that is no regular file (a
// folder, a FIFO, a device, a socket), an existing file without write
// permission and a missing folder are refused before the run; a file the
// run itself wrote (the report, the help text, another result) is never
// replaced by a result. Every failure is told on the standard error and ends
// the run with kResultsFileStatus.

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/figures.h"
#include "suite/cli.h"

namespace relcalc {

class Console;

// Exit status when a result could not be written ("can't create output
// file", EX_CANTCREAT of sysexits.h): distinct from every run-time error's
// number (3, 4, 5, 101, 160), from the command line's 2, the terminal's 1,
// the ended input's 100 and the interrupt's 255.
inline constexpr int kResultsFileStatus = 73;

enum class ResultKind { kCsv, kJson, kPlot };

struct ResultRequest {
    ResultKind kind;
    std::string path;  // as given; "-" is the standard output
};

struct CommandLine {
    std::vector<ResultRequest> results;  // in the order given
    bool closingPrompt = false;
};

// Reads the command line (after the info options were answered): the result
// options with their file names and --closing-prompt alone. A command line
// it refuses gets the message and the usage (status 2, in the returned
// value).
std::optional<int> ReadCommandLine(const suite::ProgramUsage& usage, int argc, char** argv,
                                   CommandLine& commandLine);

// The number of values an option of relcalc's takes, for
// suite::AnswerInfoOptions.
int OptionValues(std::string_view option);

// Before the run: every result's name must be one a file can be written
// under. Tells the first that is not and returns kResultsFileStatus.
std::optional<int> CheckResultTargets(const std::vector<ResultRequest>& results);

// The files a run has written, by identity, so that no result replaces one.
class WrittenFiles {
  public:
    void Add(const std::string& path);
    bool Holds(dev_t device, ino_t inode) const;

  private:
    std::vector<std::pair<dev_t, ino_t>> files_;
};

// Once the report is written: each result made and written; 0, or
// kResultsFileStatus after one or more failed (the others are written all
// the same).
int WriteResults(Console& console, const RunFigures& figures,
                 const std::vector<ResultRequest>& results, WrittenFiles& written);

// Puts `bytes` under `path` safely (above); the reason when it cannot.
std::optional<std::string> ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace relcalc

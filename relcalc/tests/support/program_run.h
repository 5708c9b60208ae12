#pragma once

// Runs the built relcalc as a separate process, the way a user or a script
// does, and collects what it leaves behind.

#include <filesystem>
#include <string>
#include <vector>

namespace relcalc::testing {

struct RunOptions {
    std::filesystem::path dir;             // working directory
    std::string input;                     // standard input, from a file
    std::string stdoutPath;                // where the standard output goes; empty: captured
    std::vector<std::string> env;          // NAME=value set on top of the test's environment
    long fileSizeLimit = 0;                // bytes, as `ulimit -f` sets it; 0: none
    std::filesystem::path inputPath = {};  // standard input from this file instead, when set
    std::vector<int> ignoredSignals = {};  // ignored at start, as nohup does with SIGHUP
};

struct RunResult {
    int status = -1;  // exit status, or -1 when killed by a signal
    int signal = 0;
    bool timedOut = false;
    std::string out;     // captured standard output
    std::string err;     // captured standard error
    long maxRssKiB = 0;  // the peak memory of the run
};

// The path of the program under test.
const char* RelcalcPath();

// A run started in the background, for a test that acts on it meanwhile.
class RunningRelcalc {
  public:
    explicit RunningRelcalc(const RunOptions& options);
    // A run that was not waited for is killed.
    ~RunningRelcalc();
    RunningRelcalc(const RunningRelcalc&) = delete;
    RunningRelcalc& operator=(const RunningRelcalc&) = delete;

    void Signal(int signo) const;
    // Waits for the end (a run that takes too long is killed and reported).
    RunResult Wait();

  private:
    RunOptions options_;
    std::filesystem::path outPath_;
    std::filesystem::path errPath_;
    int pid_ = -1;
};

// Runs the program to its end.
RunResult RunRelcalc(const RunOptions& options);

}  // namespace relcalc::testing

// Whole-process cost of a scripted relcalc run: the worked example read from
// its answers file and the report written to report.txt, started as a shell
// script starts it (sh -c 'exec relcalc < answers'), timed next to the least
// a shell script pays for a program fed from that file
// (sh -c 'exec /bin/true < answers'). The commands run in turn, so all see the
// same machine load, and each relcalc run gives a ratio with the reference
// run just before it.
//
// relcalc runs twice in each turn: once into a folder without a report, as a
// first run does, and once replacing the report the run before wrote. The
// second pays for the file system: a file cut to nothing and written again is
// sent to the disk when it is closed, which ext4 does to keep its contents
// safe. A third run without the shell gives relcalc's own peak memory.
//
//   relcalc_process_bench [runs] [relcalc] [answers]
//
// Targets: a first run's median wall time at most 1.25 times the
// reference's, and a peak resident memory of at most 1.5 MiB.

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double kWallTarget = 1.25;
constexpr double kPeakTargetMiB = 1.5;
constexpr int kWarmUpRuns = 5;

struct Sample {
    double wallMs = 0;
    long peakKiB = 0;
    int status = -1;
};

// Runs argv in `dir` with standard input from `input` (when it is null, the
// shell of argv redirects it), standard output and error to /dev/null.
Sample RunOnce(const std::vector<const char*>& argv, const char* input, const char* dir) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int in = input ? ::open(input, O_RDONLY) : 0;
        const int null = ::open("/dev/null", O_WRONLY);
        if (in < 0 || null < 0 || ::chdir(dir) != 0) ::_exit(125);
        ::dup2(in, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execv(argv[0], const_cast<char* const*>(argv.data()));
        ::_exit(126);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    Sample sample;
    sample.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    sample.peakKiB = usage.ru_maxrss;
    sample.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return sample;
}

// A child's peak counts the pages it shared with this program when it was
// forked; a child that ends at once shows that floor, below which no peak
// can be told apart.
long ForkFloorKiB() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss;
}

// The one file the runs write.
std::string ReportPath(const char* dir) {
    return std::string(dir) + "/report.txt";
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A name as one single-quoted shell word.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string FullName(const char* name) {
    char* resolved = ::realpath(name, nullptr);
    const std::string full = resolved ? resolved : "";
    std::free(resolved);
    return full;
}

double MiB(long kib) {
    return static_cast<double>(kib) / 1024.0;
}

struct Command {
    const char* label;
    std::vector<const char*> argv;
    const char* input;  // null: the shell of argv redirects it
    bool newReport;     // the report is removed before the run
    std::vector<double> ms;
    std::vector<double> ratios;  // to the reference run of the same turn
    long peakKiB = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;
    // Full names: the runs start in a temporary folder.
    const std::string relcalc = FullName(argc > 2 ? argv[2] : RELCALC_PATH);
    const std::string answers = FullName(argc > 3 ? argv[3] : ANSWERS_PATH);
    char dirTemplate[] = "/tmp/relcalc-bench-XXXXXX";
    const char* dir = relcalc.empty() || answers.empty() ? nullptr : ::mkdtemp(dirTemplate);
    if (!dir) {
        std::perror("relcalc_process_bench");
        return 1;
    }
    const std::string program = "exec " + ShellQuoted(relcalc) + " < " + ShellQuoted(answers);
    const std::string reference = "exec /bin/true < " + ShellQuoted(answers);
    std::vector<Command> commands = {
        {"reference", {"/bin/sh", "-c", reference.c_str(), nullptr}, nullptr, false, {}, {}},
        {"relcalc, new report", {"/bin/sh", "-c", program.c_str(), nullptr}, nullptr, true, {}, {}},
        {"relcalc, replacing", {"/bin/sh", "-c", program.c_str(), nullptr}, nullptr, false, {}, {}},
        {"relcalc alone", {relcalc.c_str(), nullptr}, answers.c_str(), true, {}, {}},
    };
    Command& base = commands[0];
    Command& first = commands[1];
    Command& replacing = commands[2];
    Command& alone = commands[3];

    for (int i = 0; i < runs + kWarmUpRuns; ++i) {
        for (Command& command : commands) {
            if (command.newReport) ::unlink(ReportPath(dir).c_str());
            const Sample sample = RunOnce(command.argv, command.input, dir);
            if (sample.status != 0) {
                std::fprintf(stderr, "%s ended with status %d\n", command.label, sample.status);
                ::unlink(ReportPath(dir).c_str());
                ::rmdir(dir);
                return 1;
            }
            if (i < kWarmUpRuns) continue;  // page cache and the first exec of each
            command.ms.push_back(sample.wallMs);
            if (&command != &base) command.ratios.push_back(sample.wallMs / base.ms.back());
            command.peakKiB = std::max(command.peakKiB, sample.peakKiB);
        }
    }
    ::unlink(ReportPath(dir).c_str());
    ::rmdir(dir);

    std::printf("runs %d of each in turn, after %d warm-up turns\n", runs, kWarmUpRuns);
    std::printf("%-22s %10s %10s %10s %10s\n", "", "median ms", "ratio", "pair ratio", "peak MiB");
    for (const Command& command : commands) {
        const double median = Median(command.ms);
        std::printf("%-22s %10.3f %10.2f %10.2f %10.2f\n", command.label, median,
                    median / Median(base.ms), command.ratios.empty() ? 1.0 : Median(command.ratios),
                    MiB(command.peakKiB));
    }
    std::printf(
        "reference: sh -c 'exec /bin/true < answers'; relcalc: sh -c 'exec relcalc < "
        "answers'; the peaks with the shell count its pages too\n");
    std::printf("peak floor of a child: %.2f MiB (a peak at the floor is at most that)\n",
                MiB(ForkFloorKiB()));

    const double ratio = Median(first.ms) / Median(base.ms);
    const double peakMiB = MiB(alone.peakKiB);
    std::printf(
        "first run %.2f times the reference (target <= %.2f), replacing %.2f; "
        "peak %.2f MiB (target <= %.1f)\n",
        ratio, kWallTarget, Median(replacing.ms) / Median(base.ms), peakMiB, kPeakTargetMiB);
    const bool met = ratio <= kWallTarget && peakMiB <= kPeakTargetMiB;
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 2;
}

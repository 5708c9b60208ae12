// termavik --batch measured as a user runs it: whole processes, pinned to one
// core, side by side with termavik_bare_csv, which reads the same CSV and
// writes rows of the same shape without reading a number or computing
// anything (the floor of such a run).
//
//   termavik_batch_bench [--rows N] [--rounds R] [--cpu K]
//
// It writes a CSV of N rows (10^6 by default) of all twenty inputs, figures
// as a person types them, into a temporary folder; checks once that both
// programs write N rows and termavik no error; then runs the two in turn R
// times (5 by default), each to /dev/null, and reports the medians with their
// spread: wall time, rows a second, termavik's time against the floor's.
// Memory: each program's peak resident size on N / 10 and on N rows (an
// output that keeps nothing shows the same peak for both).
//
// Targets: at least 10^5 rows a second, and a peak on N rows at most 1 MiB
// above the peak on N / 10. Exit status 0 when met, 2 when one is missed, 1
// when a run fails.
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kRowsPerSecondTarget = 1e5;
constexpr long kPeakGrowthKiB = 1024;

struct Sample {
    double wall = 0;  // seconds
    long peakKiB = 0;
    int status = -1;
};

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One run, its standard output to `out`. posix_spawn starts the child
// without a copy of this process, so its peak is its own.
Sample RunOnce(const std::vector<std::string>& command, const std::string& out) {
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Sample sample;
    const double start = Now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return sample;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    sample.wall = Now() - start;
    sample.peakKiB = usage.ru_maxrss;
    sample.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    posix_spawn_file_actions_destroy(&actions);
    return sample;
}

struct Spread {
    double median, p25, p75;
};

Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) {
        const double place = q * static_cast<double>(values.size() - 1);
        const auto low = static_cast<std::size_t>(place);
        const std::size_t high = std::min(low + 1, values.size() - 1);
        return values[low] + (values[high] - values[low]) * (place - static_cast<double>(low));
    };
    return {at(0.5), at(0.25), at(0.75)};
}

// Rows of all twenty inputs, each figure in the dialog's range written with
// as few digits as a person would type (0.2, 0.0015, 35.5).
void WriteInput(const std::string& path, long rows) {
    std::FILE* out = std::fopen(path.c_str(), "w");
    std::fputs(
        "b,Lx,Ly,Lz,nBoards,P,lx,ly,boardThickness,caseThickness,caseType,Vg1,Vg2,Vgn,layout,b0,"
        "holesArea,g,tc,tdop\n",
        out);
    std::mt19937_64 random(24);
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    for (long k = 0; k < rows; ++k) {
        std::fprintf(out,
                     "%.3g,%.3g,%.3g,%.3g,%d,%.4g,%.3g,%.3g,%.2g,%.2g,%d,%.3g,%.3g,%.3g,%d,%.3g,"
                     "%.3g,9.8,%.3g,%.3g\n",
                     uniform(0.001, 0.05), uniform(0.05, 2), uniform(0.05, 2), uniform(0.05, 2),
                     static_cast<int>(1 + random() % 30), uniform(1, 500), uniform(0.02, 1),
                     uniform(0.02, 1), uniform(0.0005, 0.005), uniform(0.0005, 0.01),
                     static_cast<int>(random() % 2), uniform(0, 0.05), uniform(0, 0.05),
                     uniform(0, 0.05), static_cast<int>(random() % 2), uniform(0, 20),
                     uniform(0, 0.2), uniform(-60, 100), uniform(20, 120));
    }
    std::fclose(out);
}

// The rows of an output and how many have an error.
bool CheckOutput(const std::string& path, long rows, bool noErrors) {
    std::FILE* in = std::fopen(path.c_str(), "r");
    if (!in) return false;
    long lines = 0, errors = 0;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, in)) {
        ++lines;
        const std::size_t length = std::strlen(buffer);
        if (lines > 1 && length >= 2 && buffer[length - 2] != ',') ++errors;
    }
    std::fclose(in);
    return lines == rows + 1 && (!noErrors || errors == 0);
}

int PinnedCpu(int wanted) {
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof set, &set);
    int cpu = wanted;
    if (cpu < 0)
        for (int k = 0; k < CPU_SETSIZE; ++k)
            if (CPU_ISSET(k, &set)) cpu = k;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0 ? cpu : -1;
}

}  // namespace

int main(int argc, char** argv) {
    long rows = 1000000;
    int rounds = 5, cpu = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--rows") rows = std::atol(argv[i + 1]);
        if (option == "--rounds") rounds = std::atoi(argv[i + 1]);
        if (option == "--cpu") cpu = std::atoi(argv[i + 1]);
    }
    if (rows < 10 || rounds < 1) {
        std::fprintf(stderr, "usage: %s [--rows N] [--rounds R] [--cpu K]\n", argv[0]);
        return 1;
    }
    cpu = PinnedCpu(cpu);
    if (cpu < 0) {
        std::perror("sched_setaffinity");
        return 1;
    }
    char folderTemplate[] = "/tmp/termavik-batch-bench-XXXXXX";
    if (!mkdtemp(folderTemplate)) return 1;
    const std::string folder = folderTemplate;
    const std::string input = folder + "/input.csv", small = folder + "/small.csv";
    const std::string output = folder + "/output.csv";
    WriteInput(input, rows);
    WriteInput(small, rows / 10);

    const std::vector<std::string> termavik = {TERMAVIK_PATH, "--batch", input};
    const std::vector<std::string> bare = {BARE_CSV_PATH, input};
    int exitStatus = 0;
    if (RunOnce(termavik, output).status != 0 || !CheckOutput(output, rows, true) ||
        RunOnce(bare, output).status != 0 || !CheckOutput(output, rows, false)) {
        std::fprintf(stderr, "a run did not write its %ld rows\n", rows);
        exitStatus = 1;
    }

    std::vector<double> termavikWall, bareWall, ratio;
    for (int round = 0; round < rounds && exitStatus == 0; ++round) {
        // Alternating order, so that both see the same machine.
        const bool termavikFirst = round % 2 == 0;
        const Sample first = RunOnce(termavikFirst ? termavik : bare, "/dev/null");
        const Sample second = RunOnce(termavikFirst ? bare : termavik, "/dev/null");
        const Sample& t = termavikFirst ? first : second;
        const Sample& b = termavikFirst ? second : first;
        termavikWall.push_back(t.wall);
        bareWall.push_back(b.wall);
        ratio.push_back(t.wall / b.wall);
    }
    const Sample termavikSmall = RunOnce({TERMAVIK_PATH, "--batch", small}, "/dev/null");
    const Sample termavikLarge = RunOnce(termavik, "/dev/null");
    const Sample bareSmall = RunOnce({BARE_CSV_PATH, small}, "/dev/null");
    const Sample bareLarge = RunOnce(bare, "/dev/null");
    std::filesystem::remove_all(folder);
    if (exitStatus != 0) return exitStatus;

    const Spread t = SpreadOf(termavikWall), b = SpreadOf(bareWall), r = SpreadOf(ratio);
    const double perSecond = static_cast<double>(rows) / t.median;
    std::printf("%ld rows, %d rounds, on CPU %d\n", rows, rounds, cpu);
    std::printf("termavik --batch   %.3f s [%.3f-%.3f]  %.0f rows/s\n", t.median, t.p25, t.p75,
                perSecond);
    std::printf("bare CSV program   %.3f s [%.3f-%.3f]  %.0f rows/s\n", b.median, b.p25, b.p75,
                static_cast<double>(rows) / b.median);
    std::printf("termavik / bare    %.2fx [%.2f-%.2f]\n", r.median, r.p25, r.p75);
    std::printf(
        "peak memory        termavik %ld KiB (%ld rows) and %ld KiB (%ld rows);"
        " bare %ld and %ld KiB\n",
        termavikSmall.peakKiB, rows / 10, termavikLarge.peakKiB, rows, bareSmall.peakKiB,
        bareLarge.peakKiB);
    const bool fast = perSecond >= kRowsPerSecondTarget;
    const bool flat = termavikLarge.peakKiB - termavikSmall.peakKiB <= kPeakGrowthKiB;
    std::printf("%s\n", fast && flat ? "targets met" : "a target missed");
    return fast && flat ? 0 : 2;
}

// Whole-process cost of a scripted relcalc run: the worked example read from
// its answers file, the report written to a file, timed next to /bin/true in
// the same run (the two alternate, so both see the same machine load).
//
//   relcalc_process_bench [runs] [relcalc] [answers]
//
// Targets: at most 3 times the wall time of /bin/true, at most 8 MiB peak
// resident memory.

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

struct Sample {
    double wallMs = 0;
    long peakKiB = 0;
    int status = -1;
};

Sample RunOnce(const char* program, const char* input, const char* dir) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int in = ::open(input, O_RDONLY);
        const int null = ::open("/dev/null", O_WRONLY);
        if (in < 0 || null < 0 || ::chdir(dir) != 0) ::_exit(125);
        ::dup2(in, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(program, program, static_cast<char*>(nullptr));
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

// The run leaves only its report file behind.
void RemoveDir(const char* dir) {
    const std::string report = std::string(dir) + "/report.txt";
    ::unlink(report.c_str());
    ::rmdir(dir);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const char* relcalc = argc > 2 ? argv[2] : RELCALC_PATH;
    const char* answers = argc > 3 ? argv[3] : ANSWERS_PATH;
    char dirTemplate[] = "/tmp/relcalc-bench-XXXXXX";
    const char* dir = ::mkdtemp(dirTemplate);
    if (!dir) return 1;

    std::vector<double> relcalcMs;
    std::vector<double> trueMs;
    long relcalcPeak = 0;
    long truePeak = 0;
    for (int i = 0; i < runs + 5; ++i) {
        const Sample r = RunOnce(relcalc, answers, dir);
        const Sample t = RunOnce("/bin/true", answers, dir);
        if (r.status != 0) {
            std::fprintf(stderr, "relcalc ended with status %d\n", r.status);
            RemoveDir(dir);
            return 1;
        }
        if (i < 5) continue;  // warm-up: page cache and the dynamic loader
        relcalcMs.push_back(r.wallMs);
        trueMs.push_back(t.wallMs);
        relcalcPeak = std::max(relcalcPeak, r.peakKiB);
        truePeak = std::max(truePeak, t.peakKiB);
    }
    RemoveDir(dir);

    const double relcalcMedian = Median(relcalcMs);
    const double trueMedian = Median(trueMs);
    const double ratio = relcalcMedian / trueMedian;
    const double peakMiB = static_cast<double>(relcalcPeak) / 1024.0;
    std::printf("runs                 %d (after 5 warm-up runs)\n", runs);
    std::printf("relcalc wall median  %.3f ms\n", relcalcMedian);
    std::printf("/bin/true wall median %.3f ms\n", trueMedian);
    std::printf("ratio                %.2f (target <= 3)\n", ratio);
    std::printf("relcalc peak RSS     %.2f MiB (target <= 8); /bin/true %.2f MiB\n", peakMiB,
                static_cast<double>(truePeak) / 1024.0);
    const bool met = ratio <= 3.0 && peakMiB <= 8.0;
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 2;
}

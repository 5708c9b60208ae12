// The cost of `vibrosel --batch` as a user sees it, the whole process from
// exec to exit on one core, side by side in the same rounds with
// bare_batch, which reads the same CSV with the same reader and writes one
// of the same shape without computing anything.
//
// Each round runs both programs, in alternating order, on batches of 10^4,
// 10^5 and 10^6 rows of varied figures (made here, in a temporary folder),
// the results written to a file there. Every figure is a median over the
// rounds with its interquartile range; the peak memory is each program's
// largest over the rounds. The batch runs without a display and with a Qt
// platform that cannot start, as the tests run it.
//
//   vibrosel_batch_bench [--rounds N] [--cpu K]
//
// Targets: at least 10^5 rows a second on one core for 10^6 rows, and a
// peak memory for 10^6 rows at most 1 MiB above that for 10^4 rows (it does
// not grow with the rows). Exit status 1 when one is missed.
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kRowsPerSecondTarget = 1e5;
constexpr double kPeakGrowthMiB = 1.0;
const long kSizes[] = {10'000, 100'000, 1'000'000};

struct Sample {
    double seconds;
    double peakMiB;
};

// The batch's input: the six figures a row, varied as a sweep varies them.
void WriteRows(const std::string& path, long rows) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::perror(path.c_str());
        std::exit(2);
    }
    std::fputs("m,Y1,Y3,Kz,f,a\n", f);
    unsigned long state = 24;
    const auto next = [&](unsigned long range) {
        state = state * 6364136223846793005ul + 1442695040888963407ul;
        return (state >> 33) % range;
    };
    for (long i = 0; i < rows; ++i)
        std::fprintf(f, "%lu,%lu,%lu,%lu.%lu,%lu.%02lu,%lu\n", 1 + next(500), 10 + next(490),
                     10 + next(490), 1 + next(99), next(10), 1 + next(1000), next(100),
                     1 + next(30));
    if (std::fclose(f) != 0) {
        std::perror(path.c_str());
        std::exit(2);
    }
}

// Runs `argv` with stdin from `in` and stdout to `out`; its wall time and
// peak resident memory. A run that fails ends the benchmark.
Sample Run(const std::vector<std::string>& args, const std::string& in, const std::string& out,
           char** env) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(2);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ended with status %d\n", argv[0], status);
        std::exit(2);
    }
    return {std::chrono::duration<double>(end - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

struct Spread {
    double median, low, high;
};

Spread Quartiles(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const auto at = [&](double q) { return v[static_cast<std::size_t>(q * (v.size() - 1) + 0.5)]; };
    return {at(0.5), at(0.25), at(0.75)};
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 5, cpu = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--cpu") == 0) cpu = std::atoi(argv[i + 1]);
    }
    // One core for every run (the children inherit it): the first allowed,
    // or the one asked for.
    cpu_set_t set;
    sched_getaffinity(0, sizeof set, &set);
    for (int c = 0; cpu < 0 && c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &set)) cpu = c;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    if (sched_setaffinity(0, sizeof set, &set) != 0) {
        std::perror("sched_setaffinity");
        return 2;
    }

    std::string pattern =
        (std::filesystem::temp_directory_path() / "vibrosel-batch-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::string dir = pattern;
    const std::string out = dir + "/out.csv";

    // No display and no Qt platform that could start.
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
            v.rfind("QT_QPA_PLATFORM=", 0) == 0)
            continue;
        variables.push_back(v);
    }
    variables.push_back("QT_QPA_PLATFORM=suite-no-such-platform");
    std::vector<char*> env;
    for (std::string& v : variables)
        env.push_back(v.data());
    env.push_back(nullptr);

    const std::vector<std::string> batch{VIBROSEL_PATH, "--batch"};
    const std::vector<std::string> bare{BARE_PATH};
    std::printf("vibrosel --batch against bare_batch, %d rounds on CPU %d\n\n", rounds, cpu);
    std::printf("%10s  %-28s %-28s %-22s %-19s %s\n", "rows", "vibrosel s [p25-p75]",
                "bare s [p25-p75]", "ratio [p25-p75]", "vibrosel rows/s", "peak MiB (v, bare)");
    bool met = true;
    double firstPeak = 0;
    for (const long rows : kSizes) {
        const std::string in = dir + "/rows-" + std::to_string(rows) + ".csv";
        WriteRows(in, rows);
        Run(batch, in, out, env.data());  // the programs' files in the cache
        Run(bare, in, out, env.data());
        std::vector<double> times, bareTimes, ratios, rates;
        double peak = 0, barePeak = 0;
        for (int r = 0; r < rounds; ++r) {
            Sample a, b;
            if (r % 2 == 0) {
                a = Run(batch, in, out, env.data());
                b = Run(bare, in, out, env.data());
            } else {
                b = Run(bare, in, out, env.data());
                a = Run(batch, in, out, env.data());
            }
            times.push_back(a.seconds);
            bareTimes.push_back(b.seconds);
            ratios.push_back(a.seconds / b.seconds);
            rates.push_back(static_cast<double>(rows) / a.seconds);
            peak = std::max(peak, a.peakMiB);
            barePeak = std::max(barePeak, b.peakMiB);
        }
        const Spread t = Quartiles(times), bt = Quartiles(bareTimes), q = Quartiles(ratios),
                     rate = Quartiles(rates);
        std::printf(
            "%10ld  %7.3f [%7.3f-%7.3f]    %7.3f [%7.3f-%7.3f]    %5.2f [%5.2f-%5.2f]    "
            "%9.0f          %5.1f, %5.1f\n",
            rows, t.median, t.low, t.high, bt.median, bt.low, bt.high, q.median, q.low, q.high,
            rate.median, peak, barePeak);
        if (rows == kSizes[0]) firstPeak = peak;
        if (rows == 1'000'000) {
            if (rate.median < kRowsPerSecondTarget) {
                std::printf("target missed: %.0f rows a second, at least %.0f wanted\n",
                            rate.median, kRowsPerSecondTarget);
                met = false;
            }
            if (peak - firstPeak > kPeakGrowthMiB) {
                std::printf("target missed: the peak grew by %.1f MiB from 10^4 to 10^6 rows\n",
                            peak - firstPeak);
                met = false;
            }
        }
        std::remove(in.c_str());
    }
    std::remove(out.c_str());
    std::filesystem::remove_all(dir);
    std::printf("\n%s\n", met ? "targets met" : "a target missed");
    return met ? 0 : 1;
}

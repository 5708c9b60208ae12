/* Whole-process cost of scripted relcalc runs, measured from outside as a
 * user sees them: fork, exec, the run, the exit, pinned to one core.
 *
 * 1. The worked example (its answers file, the report to report.txt) next
 *    to relcalc_floor, a static C program that reads the same answers and
 *    writes the same 2234-byte report without computing anything. The two
 *    run in turn, in alternating order, so both see the same machine; each
 *    round gives a ratio of relcalc's time to the floor's.
 * 2. Scripted runs that enter 1,000, 8,000 and 32,767 groups of one type:
 *    the cost per entered group from the medians, and whether it stays the
 *    same as the number grows (linear). With --baseline, another relcalc
 *    (an older build) runs the same rounds side by side.
 *
 * Every figure is a median with its interquartile range [p25, p75]. This
 * program is written in C and linked statically so that a child's peak
 * memory, which counts the pages it had before its exec, is not raised by
 * the measuring program's own.
 *
 * A run's peak resident memory counts the pages of its program's file that
 * the kernel maps around every page the run touches, as far as the page
 * cache holds them and in the pieces it holds them in: a byte-identical
 * copy of relcalc, just written, peaked at 0.88 MiB where the original
 * peaked at 0.77. Both programs' files are therefore dropped from the cache
 * and read anew before the runs, and relcalc's peak is judged against the
 * floor's, measured in the same state.
 *
 *   relcalc_process_bench [--rounds N] [--cpu N] [--baseline RELCALC]
 *                         [--relcalc RELCALC]
 *
 * Targets: the worked example at most 1.15 times the floor (median of the
 * per-round ratios), relcalc's peak at most 0.1 MiB above the floor's, and
 * a cost per group at most half the baseline's (without a baseline: at most
 * 0.95 us, half of what the build before these targets took), the same
 * within a factor 1.5 in both stretches.
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <sched.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#define kWallTarget 1.15
#define kPeakAboveFloorMiB 0.1
#define kGroupTargetUs 0.95
#define kLinearityLimit 1.5
#define kMaxRounds 2000
#define kWarmUpRounds 5
#define kGroupSizes 3

static const int kGroups[kGroupSizes] = {1000, 8000, 32767};

struct Sample {
    double wallMs;
    double cpuMs;
    long peakKiB;
};

struct Series {
    const char* label;
    double wallMs[kMaxRounds];
    double cpuMs[kMaxRounds];
    int count;
    long peakKiB;
};

struct Spread {
    double median, p25, p75;
};

static char dir[] = "/tmp/relcalc-bench-XXXXXX";

static double Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static double Ms(struct timeval t) {
    return (double)t.tv_sec * 1e3 + (double)t.tv_usec / 1e3;
}

/* Runs `program` in the bench folder with standard input from `input`,
 * standard output and error to /dev/null; exits the bench on a failed run. */
static struct Sample Run(const char* program, const char* input) {
    const double start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(input, O_RDONLY);
        const int null = open("/dev/null", O_WRONLY);
        if (in < 0 || null < 0 || chdir(dir) != 0) _exit(125);
        dup2(in, 0);
        dup2(null, 1);
        dup2(null, 2);
        execl(program, program, (char*)NULL);
        _exit(126);
    }
    int status = 0;
    struct rusage usage;
    memset(&usage, 0, sizeof usage);
    wait4(pid, &status, 0, &usage);
    struct Sample sample = {Now() - start, Ms(usage.ru_utime) + Ms(usage.ru_stime),
                            usage.ru_maxrss};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fprintf(stderr, "%s < %s ended with status %d\n", program, input, status);
        exit(1);
    }
    return sample;
}

static void Add(struct Series* series, struct Sample sample) {
    if (series->count == kMaxRounds) return;
    series->wallMs[series->count] = sample.wallMs;
    series->cpuMs[series->count] = sample.cpuMs;
    ++series->count;
    if (sample.peakKiB > series->peakKiB) series->peakKiB = sample.peakKiB;
}

static int Compare(const void* a, const void* b) {
    const double x = *(const double*)a;
    const double y = *(const double*)b;
    return (x > y) - (x < y);
}

static struct Spread SpreadOf(const double* values, int count) {
    double* sorted = malloc((size_t)count * sizeof *sorted);
    memcpy(sorted, values, (size_t)count * sizeof *sorted);
    qsort(sorted, (size_t)count, sizeof *sorted, Compare);
    const struct Spread spread = {sorted[count / 2], sorted[count / 4], sorted[(3 * count) / 4]};
    free(sorted);
    return spread;
}

static void PrintSpread(const char* label, struct Spread s, const char* unit) {
    printf("  %-34s %10.3f %s  [%.3f, %.3f]\n", label, s.median, unit, s.p25, s.p75);
}

/* Pins this program, and so every run it starts, to one core: the one
 * asked for, or the last of those it may use. */
static int PinToOneCore(int wanted) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return -1;
    int cpu = wanted;
    for (int i = 0; cpu < 0 && i < CPU_SETSIZE; ++i)
        if (CPU_ISSET(CPU_SETSIZE - 1 - i, &allowed)) cpu = CPU_SETSIZE - 1 - i;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    return sched_setaffinity(0, sizeof one, &one) == 0 ? cpu : -1;
}

/* Answers that enter `groups` groups of one element at load 0.5 for the
 * first type and none of the others; the report goes to report.txt. */
static void WriteGroupAnswers(const char* path, int groups) {
    FILE* file = fopen(path, "w");
    if (!file) {
        perror(path);
        exit(1);
    }
    fputs("\n\n\nN\nN\nIvanov I.I.\n", file);
    for (int i = 0; i < groups; ++i)
        fputs("1\n0.5\n", file);
    fputs("0\n", file);
    for (int type = 2; type <= 11; ++type)
        fputs("0\n", file);
    fputs("N\n50\n20\n1000\n2\nreport.txt\n", file);
    fclose(file);
}

/* Puts a program's file into the page cache afresh: written out (a file
 * just built is still dirty there), dropped from the cache, then read to
 * its end, so that every measurement starts from the same cache, whatever
 * it held before; exits the bench when it cannot. */
static void CacheAfresh(const char* path) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0 || fsync(fd) != 0 || posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) != 0) {
        perror(path);
        exit(1);
    }
    static char buffer[1 << 16];
    while (read(fd, buffer, sizeof buffer) > 0) {
    }
    close(fd);
}

static char* ReadReport(size_t* size) {
    char path[64];
    snprintf(path, sizeof path, "%s/report.txt", dir);
    FILE* file = fopen(path, "rb");
    static char text[2][8192];
    static int which = 0;
    char* buffer = text[which++ % 2];
    *size = file ? fread(buffer, 1, sizeof text[0], file) : 0;
    if (file) fclose(file);
    unlink(path);
    return buffer;
}

/* The floor must write what relcalc writes, or the comparison means nothing. */
static int SameReports(const char* relcalc, const char* floorProgram, const char* answers) {
    size_t a = 0;
    size_t b = 0;
    Run(relcalc, answers);
    const char* mine = ReadReport(&a);
    Run(floorProgram, answers);
    const char* floors = ReadReport(&b);
    printf("report: relcalc %zu bytes, floor %zu bytes, %s\n", a, b,
           a == b && memcmp(mine, floors, a) == 0 ? "the same" : "DIFFERENT");
    return a == b && a > 0 && memcmp(mine, floors, a) == 0;
}

struct Options {
    int rounds;
    int cpu;
    const char* baseline;
    const char* relcalc;
};

static struct Options ParseOptions(int argc, char** argv) {
    struct Options options = {300, -1, NULL, RELCALC_PATH};
    for (int i = 1; i + 1 < argc; i += 2) {
        if (strcmp(argv[i], "--rounds") == 0) options.rounds = atoi(argv[i + 1]);
        if (strcmp(argv[i], "--cpu") == 0) options.cpu = atoi(argv[i + 1]);
        if (strcmp(argv[i], "--baseline") == 0) options.baseline = argv[i + 1];
        if (strcmp(argv[i], "--relcalc") == 0) options.relcalc = argv[i + 1];
    }
    if (options.rounds < 4) options.rounds = 4;
    if (options.rounds > kMaxRounds) options.rounds = kMaxRounds;
    return options;
}

static struct Series floorRuns = {.label = "relcalc_floor"};
static struct Series exampleRuns = {.label = "relcalc"};
static double ratios[kMaxRounds];
static double cpuRatios[kMaxRounds];

/* The worked example against the floor: returns 1 when its targets are met. */
static int CompareWithTheFloor(const char* relcalc, const char* floorProgram, int rounds) {
    for (int i = 0; i < rounds + kWarmUpRounds; ++i) {
        const int floorFirst = i % 2 == 0;
        struct Sample f = {0, 0, 0};
        struct Sample r = {0, 0, 0};
        if (floorFirst) f = Run(floorProgram, ANSWERS_PATH);
        r = Run(relcalc, ANSWERS_PATH);
        if (!floorFirst) f = Run(floorProgram, ANSWERS_PATH);
        if (i < kWarmUpRounds) continue; /* page cache, the first exec of each */
        ratios[floorRuns.count] = r.wallMs / f.wallMs;
        cpuRatios[floorRuns.count] = r.cpuMs > 0 && f.cpuMs > 0 ? r.cpuMs / f.cpuMs : 1.0;
        Add(&floorRuns, f);
        Add(&exampleRuns, r);
    }
    const int n = floorRuns.count;
    printf("\nthe worked example, %d rounds in alternating order after %d warm-up rounds\n", n,
           kWarmUpRounds);
    PrintSpread("relcalc_floor wall", SpreadOf(floorRuns.wallMs, n), "ms");
    PrintSpread("relcalc wall", SpreadOf(exampleRuns.wallMs, n), "ms");
    PrintSpread("relcalc_floor CPU (user+sys)", SpreadOf(floorRuns.cpuMs, n), "ms");
    PrintSpread("relcalc CPU (user+sys)", SpreadOf(exampleRuns.cpuMs, n), "ms");
    const struct Spread ratio = SpreadOf(ratios, n);
    PrintSpread("wall ratio relcalc / floor", ratio, "x ");
    PrintSpread("CPU ratio relcalc / floor (coarse)", SpreadOf(cpuRatios, n), "x ");
    const double peakMiB = (double)exampleRuns.peakKiB / 1024.0;
    const double floorPeakMiB = (double)floorRuns.peakKiB / 1024.0;
    printf(
        "  peak resident memory, both files cached afresh: relcalc %.2f MiB, floor %.2f MiB\n"
        "  (the highest of all runs)\n",
        peakMiB, floorPeakMiB);
    const double abovePeak = peakMiB - floorPeakMiB;
    const int met = ratio.median <= kWallTarget && abovePeak <= kPeakAboveFloorMiB;
    printf(
        "  wall ratio %.3f (target <= %.2f), peak %.2f MiB above the floor's (target <= %.2f): "
        "%s\n",
        ratio.median, kWallTarget, abovePeak, kPeakAboveFloorMiB, met ? "met" : "MISSED");
    return met;
}

struct GroupRuns {
    const char* program;
    struct Series bySize[kGroupSizes];
};

/* The cost per group between two sizes, from the medians. */
static double PerGroupUs(const struct GroupRuns* runs, int from, int to) {
    const double a = SpreadOf(runs->bySize[from].wallMs, runs->bySize[from].count).median;
    const double b = SpreadOf(runs->bySize[to].wallMs, runs->bySize[to].count).median;
    return (b - a) * 1e3 / (double)(kGroups[to] - kGroups[from]);
}

static void PrintGroupRuns(const char* label, const struct GroupRuns* runs) {
    printf("  %s (%s)\n", label, runs->program);
    for (int s = 0; s < kGroupSizes; ++s) {
        char name[48];
        snprintf(name, sizeof name, "%d groups, wall", kGroups[s]);
        PrintSpread(name, SpreadOf(runs->bySize[s].wallMs, runs->bySize[s].count), "ms");
    }
    printf("  %-34s %10.3f us  (%.3f us from 1,000 to 8,000, %.3f us from 8,000 to 32,767)\n",
           "per group", PerGroupUs(runs, 0, kGroupSizes - 1), PerGroupUs(runs, 0, 1),
           PerGroupUs(runs, 1, 2));
}

static struct GroupRuns current;
static struct GroupRuns baseline;

/* The cost per entered group: returns 1 when its targets are met. */
static int MeasureGroups(const char* relcalc, const char* baselineProgram, int rounds) {
    char paths[kGroupSizes][64];
    for (int s = 0; s < kGroupSizes; ++s) {
        snprintf(paths[s], sizeof paths[s], "%s/groups-%d.answers", dir, kGroups[s]);
        WriteGroupAnswers(paths[s], kGroups[s]);
    }
    current.program = relcalc;
    baseline.program = baselineProgram;
    for (int i = 0; i < rounds + 1; ++i) {
        for (int s = 0; s < kGroupSizes; ++s) {
            const struct Sample mine = Run(relcalc, paths[s]);
            const struct Sample old =
                baselineProgram ? Run(baselineProgram, paths[s]) : (struct Sample){0, 0, 0};
            if (i == 0) continue; /* warm-up */
            Add(&current.bySize[s], mine);
            if (baselineProgram) Add(&baseline.bySize[s], old);
        }
    }
    printf("\nentered groups, %d rounds\n", rounds);
    PrintGroupRuns("relcalc", &current);
    const double perGroup = PerGroupUs(&current, 0, kGroupSizes - 1);
    double target = kGroupTargetUs;
    if (baselineProgram) {
        PrintGroupRuns("baseline", &baseline);
        target = PerGroupUs(&baseline, 0, kGroupSizes - 1) / 2;
    }
    const double first = PerGroupUs(&current, 0, 1);
    const double second = PerGroupUs(&current, 1, 2);
    const double spread = first > second ? first / second : second / first;
    const int met = perGroup <= target && spread <= kLinearityLimit;
    printf(
        "  per group %.3f us (target <= %.3f us), stretches differ %.2f times (target <= %.1f): "
        "%s\n",
        perGroup, target, spread, kLinearityLimit, met ? "met" : "MISSED");
    return met;
}

int main(int argc, char** argv) {
    const struct Options options = ParseOptions(argc, argv);
    const int cpu = PinToOneCore(options.cpu);
    if (cpu < 0 || !mkdtemp(dir)) {
        perror("relcalc_process_bench");
        return 1;
    }
    printf("pinned to CPU %d; every figure: median [p25, p75]\n", cpu);
    CacheAfresh(options.relcalc);
    CacheAfresh(FLOOR_PATH);
    if (options.baseline) CacheAfresh(options.baseline);
    int met = SameReports(options.relcalc, FLOOR_PATH, ANSWERS_PATH);
    met = CompareWithTheFloor(options.relcalc, FLOOR_PATH, options.rounds) && met;
    met = MeasureGroups(options.relcalc, options.baseline, options.rounds / 20 + 5) && met;

    for (int s = 0; s < kGroupSizes; ++s) {
        char path[64];
        snprintf(path, sizeof path, "%s/groups-%d.answers", dir, kGroups[s]);
        unlink(path);
    }
    char report[64];
    snprintf(report, sizeof report, "%s/report.txt", dir);
    unlink(report);
    rmdir(dir);
    printf("\n%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 2;
}

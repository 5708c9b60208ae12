/*
 * Forks a child whose standard streams are files, polls it until it ends or its time is up, and
 * reads the files back into a RunResult. A positive pid_ marks a child still to be reaped: Wait()
 * reaps it and sets -1, so the destructor kills and reaps only a run that was not waited for.
 */
#include "tests/support/program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "tests/support/files.h"

namespace relcalc::testing {
namespace {

// Far more than a run takes, also under the sanitizers; a run that would loop
// on the end of its input is stopped and reported instead of hanging.
constexpr auto kTimeout = std::chrono::seconds(30);

}  // namespace

const char* RelcalcPath() {
    return RELCALC_PATH;
}

RunningRelcalc::RunningRelcalc(const RunOptions& options)
    : options_(options), outPath_(options.dir / ".stdout"), errPath_(options.dir / ".stderr") {
    const auto inPath = options.inputPath.empty() ? options.dir / ".stdin" : options.inputPath;
    if (options.inputPath.empty()) std::ofstream(inPath, std::ios::binary) << options.input;
    // Captured output goes to a file, so a long one cannot fill a pipe and stall the run while
    // nobody reads.
    const std::string stdoutPath =
        options.stdoutPath.empty() ? outPath_.string() : options.stdoutPath;

    pid_ = ::fork();
    if (pid_ == 0) {
        const int in = ::open(inPath.c_str(), O_RDONLY);
        const int out = ::open(stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The files are opened before chdir(), so relative paths start from the test's current
        // folder. _exit() leaves alone the buffers and exit handlers copied from the test.
        if (in < 0 || out < 0 || err < 0 || ::chdir(options.dir.c_str()) != 0) ::_exit(125);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        // Started as from a shell: every signal the tests send at its
        // default, none held back.
        for (const int signo : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            ::signal(signo, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        // Comes after the defaults above so that these settings win; exec keeps an ignored signal
        // ignored.
        for (const int signo : options_.ignoredSignals)
            ::signal(signo, SIG_IGN);
        // putenv() keeps the pointer itself, so the strings must last until exec; options_ holds
        // them.
        for (const std::string& setting : options_.env)
            ::putenv(const_cast<char*>(setting.c_str()));
        if (options.fileSizeLimit > 0) {
            const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit),
                               static_cast<rlim_t>(options.fileSizeLimit)};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(125);
        }
        ::execl(RelcalcPath(), "relcalc", static_cast<char*>(nullptr));
        ::_exit(126);
    }
}

RunningRelcalc::~RunningRelcalc() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

// Needs a run not yet waited for: Wait() sets pid_ to -1, which kill() takes for every process it
// may signal.
void RunningRelcalc::Signal(int signo) const {
    ::kill(pid_, signo);
}

RunResult RunningRelcalc::Wait() {
    RunResult result;
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    int status = 0;
    rusage usage{};
    while (::wait4(pid_, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            // The blocking wait4() below reaps the killed child, so such a run normally shows
            // SIGKILL in signal and -1 in status.
            result.timedOut = true;
            ::kill(pid_, SIGKILL);
            ::wait4(pid_, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    pid_ = -1;
    result.maxRssKiB = usage.ru_maxrss;
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    // With a stdoutPath given, out stays empty and the test reads that file itself.
    if (options_.stdoutPath.empty()) result.out = ReadFile(outPath_);
    result.err = ReadFile(errPath_);
    return result;
}

RunResult RunRelcalc(const RunOptions& options) {
    return RunningRelcalc(options).Wait();
}

}  // namespace relcalc::testing

#include "app/output_sink.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "console/console.h"
#include "console/lifecycle.h"
#include "console/write_all.h"
#include "core/cp866.h"

extern char** environ;

namespace relcalc {
namespace {

// How often an open of a FIFO is tried again while it has no reader, and
// how often a print command is looked at when the kernel cannot tell.
constexpr int kRetryMs = 50;

// A descriptor that cannot take more bytes now is waited for on the console,
// so that the interrupt key still works.
class ConsoleWait : public WriteWait {
  public:
    explicit ConsoleWait(Console& console) : console_(console) {}
    bool UntilWritable(int fd) override { return console_.WaitFor(fd, POLLOUT, -1); }

  private:
    Console& console_;
};

int WriteLineTo(int fd, std::string_view cp866, WriteWait& wait) {
    std::string line(cp866);
    line += "\r\n";
    return WriteAll(fd, line, &wait);
}

// The standard output shown by the screen: lines appear at the cursor and
// scroll the screen, as the old console's standard output did.
class ConsoleSink : public OutputSink {
  public:
    explicit ConsoleSink(Console& console) : console_(console) {}
    std::optional<RuntimeError> WriteLine(std::string_view cp866) override {
        console_.WriteLine(cp866);
        return std::nullopt;
    }
    std::optional<RuntimeError> Close() override {
        console_.Show();
        return std::nullopt;
    }

  private:
    Console& console_;
};

// A file, or the standard output when it is not the screen: CP866 bytes.
class FdSink : public OutputSink {
  public:
    FdSink(Console& console, int fd, bool owned, std::string location)
        : wait_(console), fd_(fd), owned_(owned), location_(std::move(location)) {}
    ~FdSink() override {
        if (owned_ && fd_ >= 0) ::close(fd_);
    }
    std::optional<RuntimeError> WriteLine(std::string_view cp866) override {
        if (const int err = WriteLineTo(fd_, cp866, wait_)) return Failure(WriteErrorNumber(err));
        return std::nullopt;
    }
    std::optional<RuntimeError> Close() override {
        if (!owned_ || fd_ < 0) return std::nullopt;
        const int result = ::close(fd_);
        fd_ = -1;
        if (result != 0) return Failure(WriteErrorNumber(errno));
        return std::nullopt;
    }

  private:
    RuntimeError Failure(int number) const { return RuntimeError{number, location_}; }

    ConsoleWait wait_;
    int fd_;
    bool owned_;
    std::string location_;
};

// A running print command: `lp` in a process group of its own, so that
// ending it ends whatever it started.
struct PrintJob {
    pid_t pid = -1;
    int input = -1;   // the write end of its standard input
    int pidfd = -1;   // readable when it has ended; -1 where the kernel has none
};

// The print queue: `lp` reads the report on its standard input and hands it
// to the default queue unchanged ("raw"). Its own messages go nowhere, so
// they cannot spoil the screen.
class PrinterSink : public OutputSink {
  public:
    PrinterSink(Console& console, PrintJob job, std::string location,
                std::chrono::milliseconds timeLimit)
        : console_(console), wait_(console), job_(job), location_(std::move(location)),
          timeLimit_(timeLimit) {}
    ~PrinterSink() override {
        // Left before the job was handed over (a failure or the interrupt
        // key): the job is ended, not printed.
        if (job_.pid > 0) End();
    }
    std::optional<RuntimeError> WriteLine(std::string_view cp866) override {
        if (WriteLineTo(job_.input, cp866, wait_) != 0) return Fault();
        return std::nullopt;
    }
    std::optional<RuntimeError> Close() override {
        if (!Finish()) return Fault();
        return std::nullopt;
    }

  private:
    RuntimeError Fault() const { return RuntimeError{errors::kDeviceWriteFault, location_}; }

    // Ends the job's input and waits for `lp`, at most the time limit: true
    // when it took the job.
    bool Finish() {
        ::close(job_.input);
        job_.input = -1;
        const Deadline deadline(static_cast<int>(timeLimit_.count()));
        for (;;) {
            int status = 0;
            const pid_t done = ::waitpid(job_.pid, &status, WNOHANG);
            if (done == job_.pid) {
                Forget();
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            }
            if (done < 0 && errno != EINTR) {
                Forget();
                return false;
            }
            const int left = deadline.RemainingMs();
            if (left == 0) {
                End();
                return false;
            }
            if (job_.pidfd >= 0) {
                console_.WaitFor(job_.pidfd, POLLIN, left);
            } else {
                console_.WaitFor(-1, 0, std::min(left, kRetryMs));
            }
        }
    }

    void End() {
        ::kill(-job_.pid, SIGKILL);
        while (::waitpid(job_.pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        Forget();
    }

    void Forget() {
        lifecycle::SetChild(0);
        if (job_.input >= 0) ::close(job_.input);
        if (job_.pidfd >= 0) ::close(job_.pidfd);
        job_ = PrintJob{};
    }

    Console& console_;
    ConsoleWait wait_;
    PrintJob job_;
    std::string location_;
    std::chrono::milliseconds timeLimit_;
};

// Starts `lp` directly (no shell) with its standard input on a pipe.
// Returns the errno of a failure.
int StartPrinter(PrintJob& job) {
    // A terminating signal waits until the job is known, so that its handler
    // never misses the job that it must end with the program.
    const lifecycle::HoldTerminatingSignals hold;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return errno;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The program ignores SIGPIPE and SIGXFSZ; `lp` must not inherit that.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    // Nor the signals held back just now.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr,
                             POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    char lp[] = "lp";
    char silent[] = "-s";
    char option[] = "-o";
    char raw[] = "raw";
    char* argv[] = {lp, silent, option, raw, nullptr};
    const int err = ::posix_spawnp(&job.pid, "lp", &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(fds[0]);
    if (err != 0) {
        ::close(fds[1]);
        return err;
    }
    lifecycle::SetChild(job.pid);
    job.input = fds[1];
    // Writes that the job cannot take yet wait on the console.
    ::fcntl(job.input, F_SETFL, ::fcntl(job.input, F_GETFL) | O_NONBLOCK);
    job.pidfd = static_cast<int>(::syscall(SYS_pidfd_open, job.pid, 0));
    return 0;
}

bool IsFifo(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

}  // namespace

OpenedSink OpenStandardOutput(Console& console, const std::string& location) {
    if (console.StandardOutputIsScreen()) return {std::make_unique<ConsoleSink>(console), {}};
    return {std::make_unique<FdSink>(console, STDOUT_FILENO, false, location), {}};
}

OpenedSink OpenNamedOutput(Console& console, std::string_view fileName,
                           const std::string& location) {
    // The name was typed in CP866; the file system names files in UTF-8.
    const std::string path = Cp866ToUtf8(fileName);
    // Never blocks: a FIFO without a reader fails with ENXIO and is tried
    // again until a reader comes or the user presses the interrupt key.
    const auto tryOpen = [&] {
        return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    };
    int fd = tryOpen();
    while (fd < 0 && errno == ENXIO && IsFifo(path)) {
        console.WaitFor(-1, 0, kRetryMs);
        fd = tryOpen();
    }
    if (fd < 0) return {nullptr, RuntimeError{OpenErrorNumber(errno), location}};
    struct stat st {};
    // A FIFO stays non-blocking, its writes wait on the console; any other
    // file is written as usual.
    if (::fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode))
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return {std::make_unique<FdSink>(console, fd, true, location), {}};
}

OpenedSink OpenPrinter(Console& console, const std::string& location,
                       std::chrono::milliseconds timeLimit) {
    PrintJob job;
    if (StartPrinter(job) != 0) {
        return {nullptr, RuntimeError{errors::kDeviceWriteFault, location}};
    }
    return {std::make_unique<PrinterSink>(console, job, location, timeLimit), {}};
}

const OutputTargets& SystemTargets() {
    static const OutputTargets targets{
        OpenNamedOutput, OpenStandardOutput,
        [](Console& console, const std::string& location) {
            return OpenPrinter(console, location);
        }};
    return targets;
}

}  // namespace relcalc

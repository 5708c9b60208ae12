#include "app/output_sink.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "console/console.h"
#include "core/cp866.h"

extern char** environ;

namespace relcalc {
namespace {

const char kLineEnd[] = "\r\n";

// Writes all bytes, or returns the errno of the failure.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int WriteLineTo(int fd, std::string_view cp866) {
    std::string line(cp866);
    line += kLineEnd;
    return WriteAll(fd, line);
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
    FdSink(int fd, bool owned, std::string location)
        : fd_(fd), owned_(owned), location_(std::move(location)) {}
    ~FdSink() override {
        if (owned_ && fd_ >= 0) ::close(fd_);
    }
    std::optional<RuntimeError> WriteLine(std::string_view cp866) override {
        if (const int err = WriteLineTo(fd_, cp866)) return Failure(WriteErrorNumber(err));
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

    int fd_;
    bool owned_;
    std::string location_;
};

// The print queue: `lp` reads the report on its standard input and hands it
// to the default queue unchanged ("raw"). Its own messages go nowhere, so
// they cannot spoil the screen.
class PrinterSink : public OutputSink {
  public:
    PrinterSink(pid_t pid, int fd, std::string location)
        : pid_(pid), fd_(fd), location_(std::move(location)) {}
    ~PrinterSink() override {
        if (fd_ >= 0) Finish();
    }
    std::optional<RuntimeError> WriteLine(std::string_view cp866) override {
        if (WriteLineTo(fd_, cp866) != 0) return Fault();
        return std::nullopt;
    }
    std::optional<RuntimeError> Close() override {
        if (!Finish()) return Fault();
        return std::nullopt;
    }

  private:
    RuntimeError Fault() const { return RuntimeError{errors::kDeviceWriteFault, location_}; }

    // Ends the job's input and waits for `lp`: true when it took the job.
    bool Finish() {
        ::close(fd_);
        fd_ = -1;
        int status = 0;
        pid_t done;
        do {
            done = ::waitpid(pid_, &status, 0);
        } while (done < 0 && errno == EINTR);
        return done == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    pid_t pid_;
    int fd_;
    std::string location_;
};

// Starts `lp` directly (no shell) with its standard input on a pipe.
// Returns the errno of a failure.
int StartPrinter(pid_t& pid, int& writeFd) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return errno;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The program ignores SIGPIPE; `lp` must not inherit that.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    char lp[] = "lp";
    char silent[] = "-s";
    char option[] = "-o";
    char raw[] = "raw";
    char* argv[] = {lp, silent, option, raw, nullptr};
    const int err = ::posix_spawnp(&pid, "lp", &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(fds[0]);
    if (err != 0) {
        ::close(fds[1]);
        return err;
    }
    writeFd = fds[1];
    return 0;
}

}  // namespace

OpenedSink OpenStandardOutput(Console& console, const std::string& location) {
    if (console.StandardOutputIsScreen()) return {std::make_unique<ConsoleSink>(console), {}};
    return {std::make_unique<FdSink>(STDOUT_FILENO, false, location), {}};
}

OpenedSink OpenNamedOutput(Console& console, std::string_view fileName,
                           const std::string& location) {
    if (fileName.empty()) return OpenStandardOutput(console, location);
    // The name was typed in CP866; the file system names files in UTF-8.
    const std::string path = Cp866ToUtf8(fileName);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return {nullptr, RuntimeError{OpenErrorNumber(errno), location}};
    return {std::make_unique<FdSink>(fd, true, location), {}};
}

OpenedSink OpenPrinter(const std::string& location) {
    pid_t pid = -1;
    int fd = -1;
    if (StartPrinter(pid, fd) != 0) {
        return {nullptr, RuntimeError{errors::kDeviceWriteFault, location}};
    }
    return {std::make_unique<PrinterSink>(pid, fd, location), {}};
}

}  // namespace relcalc

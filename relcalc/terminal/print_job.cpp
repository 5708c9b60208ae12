#include "terminal/print_job.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "screen/console.h"
#include "screen/deadline.h"
#include "terminal/lifecycle.h"
#include "terminal/output_file.h"

extern char** environ;

namespace relcalc {
namespace {

// How often the command is looked at when the kernel cannot tell its end,
// or when its standard error stays open after it ended.
constexpr int kRetryMs = 50;

void SetNonBlocking(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// The attributes of the command's process: its own process group, and the
// signal dispositions and mask of a fresh process. The program ignores
// SIGPIPE and SIGXFSZ and holds the terminating signals back while it
// starts the command; `lp` must inherit neither.
void SetUpAttributes(posix_spawnattr_t& attr) {
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(
        &attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
}

}  // namespace

std::unique_ptr<PrintJob> PrintJob::Start(int& error) {
    // A terminating signal waits until the job is known, so that its handler
    // never misses the job that it must end with the program.
    const lifecycle::HoldTerminatingSignals hold;
    int in[2];
    int err[2];
    if (::pipe2(in, O_CLOEXEC) != 0) {
        error = errno;
        return nullptr;
    }
    if (::pipe2(err, O_CLOEXEC) != 0) {
        error = errno;
        ::close(in[0]);
        ::close(in[1]);
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawnattr_t attr;
    SetUpAttributes(attr);
    char lp[] = "lp";
    char silent[] = "-s";
    char option[] = "-o";
    char raw[] = "raw";
    char* argv[] = {lp, silent, option, raw, nullptr};
    std::unique_ptr<PrintJob> job(new PrintJob);
    error = ::posix_spawnp(&job->pid_, "lp", &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(in[0]);
    ::close(err[1]);
    if (error != 0) {
        ::close(in[1]);
        ::close(err[0]);
        job->pid_ = -1;
        return nullptr;
    }
    lifecycle::SetChild(job->pid_);
    job->input_ = in[1];
    job->errors_ = err[0];
    // Writes that the job cannot take yet wait on the console; its messages
    // are read as they come.
    SetNonBlocking(job->input_);
    SetNonBlocking(job->errors_);
    job->pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, job->pid_, 0));
    return job;
}

PrintJob::~PrintJob() {
    if (pid_ > 0) End();
    if (errors_ >= 0) ::close(errors_);
}

int PrintJob::Write(Console& console, std::string_view bytes) {
    return WriteThrough(console, input_, bytes);
}

bool PrintJob::ReadMessage() {
    for (;;) {
        char buffer[512];
        const ssize_t n = ::read(errors_, buffer, sizeof buffer);
        if (n > 0) {
            const std::size_t room = kMessageLimit - message_.size();
            message_.append(buffer, std::min(room, static_cast<std::size_t>(n)));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        ::close(errors_);  // the end of it, or an error that ends it
        errors_ = -1;
        return false;
    }
}

bool PrintJob::Finish(Console& console, int timeLimitMs) {
    ::close(input_);
    input_ = -1;
    const Deadline deadline(timeLimitMs);
    for (;;) {
        if (errors_ >= 0) ReadMessage();
        int status = 0;
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            if (errors_ >= 0) ReadMessage();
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
        // Its messages first: a command whose standard error is full cannot
        // end. Once that is closed, its end.
        if (errors_ >= 0) {
            console.WaitFor(errors_, POLLIN, std::min(left, kRetryMs));
        } else if (pidfd_ >= 0) {
            console.WaitFor(pidfd_, POLLIN, left);
        } else {
            console.WaitFor(-1, 0, std::min(left, kRetryMs));
        }
    }
}

void PrintJob::End() {
    ::kill(-pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    Forget();
}

void PrintJob::Forget() {
    lifecycle::SetChild(0);
    if (input_ >= 0) ::close(input_);
    if (pidfd_ >= 0) ::close(pidfd_);
    input_ = -1;
    pidfd_ = -1;
    pid_ = -1;
}

}  // namespace relcalc

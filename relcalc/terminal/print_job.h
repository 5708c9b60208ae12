#pragma once

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace relcalc {

class Console;

// A running print command: `lp -s -o raw`, started directly (no shell) in a
// process group of its own, so that ending it ends whatever it started, and
// known to the lifecycle, so that a signal ending the program ends it too.
// Its standard input is a pipe for the job, its standard output goes
// nowhere, and the first bytes of its standard error are kept for the user.
// Every wait is made on the console, so that the interrupt key ends it.
class PrintJob {
  public:
    // At most this much of the command's standard error is kept.
    static constexpr std::size_t kMessageLimit = 1024;

    // Starts the command; null with the errno of the failure in `error`.
    static std::unique_ptr<PrintJob> Start(int& error);
    // A job that was not finished is ended, not printed.
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Hands bytes of the job over; 0 or the errno of the failure.
    int Write(Console& console, std::string_view bytes);
    // Ends the job's input and waits for the command, at most timeLimitMs;
    // true when it ended with status 0. A command still running at the limit
    // is ended.
    bool Finish(Console& console, int timeLimitMs);
    // What the command wrote on its standard error so far (raw bytes, at
    // most kMessageLimit).
    const std::string& message() const { return message_; }

  private:
    PrintJob() = default;
    // Keeps what the standard error holds now; false once it is closed.
    bool ReadMessage();
    void End();
    void Forget();

    pid_t pid_ = -1;
    int input_ = -1;   // the write end of its standard input, non-blocking
    int errors_ = -1;  // the read end of its standard error, non-blocking
    int pidfd_ = -1;   // readable when it has ended; -1 where the kernel has none
    std::string message_;
};

}  // namespace relcalc

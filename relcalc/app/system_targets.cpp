#include "app/system_targets.h"

#include <unistd.h>

#include <cerrno>

#include "core/cp866.h"
#include "screen/console.h"
#include "suite/printable.h"
#include "terminal/output_file.h"
#include "terminal/print_job.h"

namespace relcalc {
namespace {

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

// The lines of a text that is handed over whole, in one write, when it is
// closed: a file, a pipe or the print command gets it at once.
class CollectingSink : public OutputSink {
  public:
    // Room for the report (2,234 bytes) or the help text at once.
    CollectingSink() { text_.reserve(4096); }
    std::optional<RuntimeError> WriteLine(std::string_view cp866) override {
        text_.append(cp866);
        text_ += "\r\n";
        return std::nullopt;
    }

  protected:
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// A file, or the standard output when it is not the screen: CP866 bytes.
class FdSink : public CollectingSink {
  public:
    FdSink(Console& console, int fd, bool owned, std::string location)
        : console_(console), fd_(fd), owned_(owned), location_(std::move(location)) {}
    ~FdSink() override {
        if (owned_ && fd_ >= 0) ::close(fd_);
    }
    std::optional<RuntimeError> Close() override {
        // What fits before a failure stays written.
        if (const int err = WriteThrough(console_, fd_, text())) {
            return Failure(WriteErrorNumber(err));
        }
        if (!owned_ || fd_ < 0) return std::nullopt;
        const int result = ::close(fd_);
        fd_ = -1;
        if (result != 0) return Failure(WriteErrorNumber(errno));
        return std::nullopt;
    }

  private:
    RuntimeError Failure(int number) const { return RuntimeError{number, location_}; }

    Console& console_;
    int fd_;
    bool owned_;
    std::string location_;
};

// What the print command said, for the user: each line with its control
// characters escaped, so that nothing it wrote can act on the terminal.
std::string PrintableLines(std::string_view raw) {
    std::string shown;
    while (!raw.empty()) {
        const std::size_t end = raw.find('\n');
        shown += suite::Printable(raw.substr(0, end));
        shown += '\n';
        raw.remove_prefix(end == std::string_view::npos ? raw.size() : end + 1);
    }
    return shown;
}

// The print queue: `lp` reads the report on its standard input and hands it
// to the default queue unchanged ("raw"). Its messages stay off the screen;
// a failed job carries them in its run-time error.
class PrinterSink : public CollectingSink {
  public:
    PrinterSink(Console& console, std::unique_ptr<PrintJob> job, std::string location,
                std::chrono::milliseconds timeLimit)
        : console_(console),
          job_(std::move(job)),
          location_(std::move(location)),
          timeLimit_(timeLimit) {}
    std::optional<RuntimeError> Close() override {
        const bool handedOver = job_->Write(console_, text()) == 0;
        if (!(handedOver && job_->Finish(console_, static_cast<int>(timeLimit_.count())))) {
            return RuntimeError{errors::kDeviceWriteFault, location_,
                                PrintableLines(job_->message())};
        }
        return std::nullopt;
    }

  private:
    Console& console_;
    // Left before the job was handed over (a failure or the interrupt key):
    // the job is ended, not printed.
    std::unique_ptr<PrintJob> job_;
    std::string location_;
    std::chrono::milliseconds timeLimit_;
};

}  // namespace

OpenedSink OpenStandardOutput(Console& console, const std::string& location) {
    if (console.StandardOutputIsScreen()) return {std::make_unique<ConsoleSink>(console), {}};
    return {std::make_unique<FdSink>(console, STDOUT_FILENO, false, location), {}};
}

OpenedSink OpenNamedOutput(Console& console, std::string_view fileName,
                           const std::string& location) {
    // The name was typed in CP866; the file system names files in UTF-8.
    const int fd = OpenOutputFile(console, Cp866ToUtf8(fileName));
    if (fd < 0) return {nullptr, RuntimeError{OpenErrorNumber(errno), location}};
    return {std::make_unique<FdSink>(console, fd, true, location), {}};
}

OpenedSink OpenPrinter(Console& console, const std::string& location,
                       std::chrono::milliseconds timeLimit) {
    int error = 0;
    std::unique_ptr<PrintJob> job = PrintJob::Start(error);
    if (!job) return {nullptr, RuntimeError{errors::kDeviceWriteFault, location}};
    return {std::make_unique<PrinterSink>(console, std::move(job), location, timeLimit), {}};
}

const OutputTargets& SystemTargets() {
    static const OutputTargets targets{OpenNamedOutput, OpenStandardOutput,
                                       [](Console& console, const std::string& location) {
                                           return OpenPrinter(console, location);
                                       }};
    return targets;
}

}  // namespace relcalc

/*
 * Reads the options that name result files and, after a run, writes the CSV, JSON and plot results
 * there. ReadCommandLine collects the requests, CheckResultTargets refuses an unusable target
 * before anything is run, and WriteResults makes each result and hands it to ReplaceFile. Locate
 * judges a target both before the run and at the write, since the run itself can change the files.
 * WrittenFiles carries the identities of files already written, so that no result replaces one of
 * them. A result that fails is reported, and the remaining ones are still tried.
 */
#include "app/result_files.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "export/tables.h"
#include "plot/reliability_plot.h"
#include "screen/write_all.h"
#include "suite/printable.h"
#include "terminal/output_file.h"

namespace relcalc {
namespace {

struct Option {
    std::string_view name;
    ResultKind kind;
};

// Parsing, the value count and the messages all use this table. A new kind needs an entry here and
// a case in Made.
constexpr Option kOptions[] = {
    {"--csv", ResultKind::kCsv},
    {"--json", ResultKind::kJson},
    {"--plot", ResultKind::kPlot},
};

// The menu entry's terminal window ends with this option's line, so that
// the window's last line is in the program's language too.
constexpr std::string_view kClosingPrompt = "--closing-prompt";
constexpr std::string_view kStandardOutput = "-";

// The empty result is for a kind without a table entry; requests from ReadCommandLine take their
// kind from the table and so have a name.
std::string_view OptionName(ResultKind kind) {
    for (const Option& option : kOptions)
        if (option.kind == kind) return option.name;
    return {};
}

// Builds the whole line first and writes it in one call, for example: relcalc: --csv 'out': it is
// a folder; nothing was run. A failure to write the message is ignored.
void Tell(const ResultRequest& request, const std::string& what) {
    const std::string line = "relcalc: " + std::string(OptionName(request.kind)) + " '" +
                             suite::Printable(request.path) + "': " + what + "\n";
    WriteAll(STDERR_FILENO, line);
}

// Expects the mode of something other than a regular file. Such targets are refused because
// ReplaceFile ends in a rename, which would put a plain file in place of the FIFO or device
// instead of writing to it.
std::string NoFileReason(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    if (S_ISSOCK(mode)) return "it is a socket";
    return "it is no regular file";
}

// Where a result named `path` goes: the file the name stands for (a link is
// followed, so that it stays a link, to the new contents) and what is there
// now; or why nothing can go there.
struct Destination {
    std::string path;
    bool exists = false;
    // Meaningful only when exists is true; otherwise it stays zeroed.
    struct stat now {};
    std::string problem;  // set when nothing can go there
};

// "out.csv" gives ".", "/out.csv" gives "/" and "a/out.csv" gives "a".
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The first problem found is the one reported. A failing lstat is not reported here, because the
// stat below meets the same path and its error.
Destination Locate(const std::string& path) {
    Destination destination;
    destination.path = path;
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char* real = ::realpath(path.c_str(), nullptr);
        if (!real) {
            destination.problem =
                errno == ENOENT ? "it is a link to nothing" : std::strerror(errno);
            return destination;
        }
        // realpath allocated this string; it is copied before being freed.
        destination.path = real;
        ::free(real);
    }
    if (::stat(destination.path.c_str(), &destination.now) == 0) {
        destination.exists = true;
        if (!S_ISREG(destination.now.st_mode)) {
            destination.problem = NoFileReason(destination.now.st_mode);
        } else if (::access(destination.path.c_str(), W_OK) != 0) {
            destination.problem = std::strerror(errno);
        }
    } else if (errno != ENOENT) {
        // ENOENT is left out because a missing file is simply created. If its folder is missing
        // too, the next check finds that.
        destination.problem = std::strerror(errno);
    }
    // The hidden file and the rename need write and search rights in the folder, whatever the
    // rights of the file itself. For a link this is the folder of the real file.
    if (destination.problem.empty() &&
        ::access(FolderOf(destination.path).c_str(), W_OK | X_OK) != 0)
        destination.problem = std::strerror(errno);
    return destination;
}

// The terminating signals wait while a hidden file exists, so that none is
// left behind: a regular file's write ends soon, and the signal then comes.
class SignalsHeld {
  public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signo : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            sigaddset(&held, signo);
        ::sigprocmask(SIG_BLOCK, &held, &previous_);
    }
    // Restores the mask found before, rather than unblocking the four signals, so one that was
    // already blocked stays so. A signal that came meanwhile is delivered now.
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

  private:
    sigset_t previous_;
};

// umask can be read only by setting it, hence the second call to put it back. A mask of 022 gives
// 0644.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The hidden name beside the file: ".NAME.XXXXXX", or a short one where
// NAME is long.
std::string HiddenName(const std::string& path) {
    // The same folder means the same file system, which rename requires.
    const std::string folder = FolderOf(path);
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A name of 200 characters becomes 208, still under the usual limit of 255 for one file name.
    const std::string hidden = name.size() <= 200 ? "." + name + ".XXXXXX" : ".relcalc.XXXXXX";
    return (slash == std::string::npos ? "" : folder + (folder == "/" ? "" : "/")) + hidden;
}

std::string Made(ResultKind kind, const RunFigures& figures) {
    switch (kind) {
        case ResultKind::kCsv:
            return TablesCsv(figures);
        case ResultKind::kJson:
            return TablesJson(figures);
        case ResultKind::kPlot:
            // The plot is made after the switch, so a kind without a case of its own would come
            // out as a plot.
            break;
    }
    return plot::ReliabilityPlot(figures);
}

}  // namespace

// Tells how many values follow the option, or -1 for an unknown one.
int OptionValues(std::string_view option) {
    if (option == kClosingPrompt) return 0;
    for (const Option& known : kOptions)
        if (option == known.name) return 1;
    return -1;
}

// A returned status means the program should exit with it; nullopt means that commandLine is
// filled.
std::optional<int> ReadCommandLine(const suite::ProgramUsage& usage, int argc, char** argv,
                                   CommandLine& commandLine) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Accepted only as the sole argument. Next to others it falls through to the table, is not
        // found there and is reported as unexpected.
        if (arg == kClosingPrompt && argc == 2) {
            commandLine.closingPrompt = true;
            continue;
        }
        const auto option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                         [&](const Option& o) { return o.name == arg; });
        if (option == std::end(kOptions))
            return suite::UsageError(usage, "unexpected argument", argv[i]);
        if (i + 1 == argc) return suite::UsageError(usage, "a file name must follow", argv[i]);
        // Steps over the value, so from here argv[i] is the file name and argv[i - 1] the option.
        const std::string path = argv[++i];
        if (path.empty())
            return suite::UsageError(usage, "an empty file name follows", argv[i - 1]);
        for (const ResultRequest& given : commandLine.results) {
            if (given.kind == option->kind)
                return suite::UsageError(usage, "given twice", argv[i - 1]);
            // Compares the spelling only: "a.csv" and "./a.csv" both pass, and WriteResults
            // catches them later by device and inode.
            if (given.path == path)
                return suite::UsageError(usage, "a file name given for two options", argv[i]);
        }
        commandLine.results.push_back({option->kind, path});
    }
    return std::nullopt;
}

std::optional<int> CheckResultTargets(const std::vector<ResultRequest>& results) {
    for (const ResultRequest& request : results) {
        if (request.path == kStandardOutput) continue;
        const Destination destination = Locate(request.path);
        if (!destination.problem.empty()) {
            Tell(request, destination.problem + "; nothing was run.");
            return kResultsFileStatus;
        }
    }
    return std::nullopt;
}

void WrittenFiles::Add(const std::string& path) {
    struct stat st {};
    // Device and inode identify the file under whatever name or link it is reached. A path that
    // cannot be examined is left out without a message.
    if (::stat(path.c_str(), &st) == 0) files_.emplace_back(st.st_dev, st.st_ino);
}

bool WrittenFiles::Holds(dev_t device, ino_t inode) const {
    return std::find(files_.begin(), files_.end(), std::pair(device, inode)) != files_.end();
}

// Writes a hidden file and renames it over the target, so a reader sees the old contents or the
// complete new ones. Returns the reason on failure.
std::optional<std::string> ReplaceFile(const std::string& path, std::string_view bytes) {
    const Destination destination = Locate(path);
    if (!destination.problem.empty()) return destination.problem;
    std::string hidden = HiddenName(destination.path);
    // Declared before the hidden file is made and released on return, after the rename or the
    // removal.
    const SignalsHeld held;
    // mkostemp writes the chosen name into hidden, which the later rename and unlink rely on.
    const int fd = ::mkostemp(hidden.data(), O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    const mode_t mode = destination.exists ? destination.now.st_mode & 07777 : NewFileMode();
    // The first error is kept and skips the later steps, except close, which runs regardless.
    int error = WriteAll(fd, bytes);
    if (!error && ::fchmod(fd, mode) != 0) error = errno;
    // The bytes must reach the disk before the rename, or a crash could leave the name on an
    // incomplete file.
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(hidden.c_str(), destination.path.c_str()) != 0) error = errno;
    if (!error) return std::nullopt;
    ::unlink(hidden.c_str());
    // Uses the saved number, as unlink may have changed errno.
    return std::strerror(error);
}

// Returns 0 when all results were written, otherwise kResultsFileStatus.
int WriteResults(Console& console, const RunFigures& figures,
                 const std::vector<ResultRequest>& results, WrittenFiles& written) {
    int status = 0;
    for (const ResultRequest& request : results) {
        const std::string bytes = Made(request.kind, figures);
        if (request.path == kStandardOutput) {
            if (const int error = WriteThrough(console, STDOUT_FILENO, bytes)) {
                Tell(request, std::string("not written: ") + std::strerror(error) + ".");
                status = kResultsFileStatus;
            }
            continue;
        }
        const Destination destination = Locate(request.path);
        // Must come before ReplaceFile: if the help text was saved as "a.txt" and --csv names
        // "a.txt" too, the help text stays and the CSV is refused.
        if (destination.exists && written.Holds(destination.now.st_dev, destination.now.st_ino)) {
            Tell(request,
                 "not written: this run has written that file already (the report, the help "
                 "text or another result), which stays as it is.");
            status = kResultsFileStatus;
            continue;
        }
        if (const auto problem = ReplaceFile(request.path, bytes)) {
            Tell(request, "not written: " + *problem + "; the file stays as it was.");
            status = kResultsFileStatus;
            continue;
        }
        // Added only after the replacement, because the rename gave the name a new inode.
        written.Add(request.path);
    }
    return status;
}

}  // namespace relcalc

#include "batch/command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "batch/batch.h"
#include "suite/printable.h"

namespace termavik {
namespace {

constexpr const char* kProgram = "termavik";
constexpr const char* kBatchUsage =
    "Usage: termavik --batch [FILE|-] [--plot FILE.svg]\n"
    "See termavik --help and the manual page for the formats.\n";

struct BatchArguments {
    const char* input = nullptr;  // nullptr or "-": the standard input
    const char* plot = nullptr;
};

int Refuse(const char* message, const char* argument) {
    if (argument)
        std::fprintf(stderr, "%s: %s '%s'\n%s", kProgram, message,
                     suite::Printable(argument).c_str(), kBatchUsage);
    else
        std::fprintf(stderr, "%s: %s\n%s", kProgram, message, kBatchUsage);
    return kBatchRefused;
}

// The batch's own command line: --batch with its optional FILE (the word
// after it, unless that starts with "-" and is not "-" itself: an option),
// --plot with its FILE, a FILE after a lone "--". Anything else, Qt's
// options included, has no place in a batch run.
std::optional<int> ParseArguments(int argc, char** argv, BatchArguments& args) {
    bool batch = false, ended = false, inputGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!ended && arg == "--") {
            ended = true;
        } else if (!ended && arg == "--batch") {
            if (batch) return Refuse("--batch given twice:", argv[i]);
            batch = true;
            const std::string_view next = i + 1 < argc ? argv[i + 1] : "";
            if (!next.empty() && (next == "-" || !next.starts_with("-"))) {
                args.input = argv[++i];
                inputGiven = true;
            }
        } else if (!ended && arg == "--plot") {
            if (args.plot) return Refuse("--plot given twice:", argv[i]);
            if (i + 1 >= argc)
                return Refuse("--plot needs the name of the picture's file", nullptr);
            args.plot = argv[++i];
        } else if (ended && !inputGiven) {
            args.input = argv[i];
            inputGiven = true;
        } else {
            return Refuse("this has no place in a batch run:", argv[i]);
        }
    }
    if (!batch) return Refuse("--plot draws the first row of a batch: give --batch too", nullptr);
    if (args.plot && !*args.plot)
        return Refuse("--plot needs the name of the picture's file", nullptr);
    return std::nullopt;
}

std::FILE* OpenInput(const char* path) {
    if (!path || std::string_view(path) == "-") return stdin;
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        close(fd);
        errno = EISDIR;
        std::fprintf(stderr, "%s: cannot read '%s': it is a folder\n", kProgram,
                     suite::Printable(path).c_str());
        return nullptr;
    }
    std::FILE* in = fd >= 0 ? fdopen(fd, "r") : nullptr;
    if (!in) {
        const int error = errno;
        if (fd >= 0) close(fd);
        std::fprintf(stderr, "%s: cannot read '%s': %s\n", kProgram, suite::Printable(path).c_str(),
                     std::strerror(error));
    }
    return in;
}

// The picture's file, written as Save As writes a document: only a plain
// file is replaced, permission bits that forbid writing are honoured (also
// for root), and the new picture goes to a temporary file beside the old
// one, which it replaces only once complete, keeping its mode.
class PictureFile {
  public:
    explicit PictureFile(const char* path) : path_(path) {}

    // Why the picture cannot go there, or nothing; asked before the batch
    // runs, so that a wrong name costs no run.
    std::optional<std::string> Check() {
        struct stat st {};
        if (lstat(path_.c_str(), &st) != 0) {
            if (errno != ENOENT) return std::strerror(errno);
            mode_ = NewFileMode();
            return Folder() ? std::nullopt : std::optional<std::string>(std::strerror(errno));
        }
        if (S_ISLNK(st.st_mode)) {
            char real[PATH_MAX];
            if (!realpath(path_.c_str(), real)) return "the link leads to no file";
            path_ = real;
            if (stat(path_.c_str(), &st) != 0) return std::strerror(errno);
        }
        if (S_ISDIR(st.st_mode)) return "it is a folder";
        if (!S_ISREG(st.st_mode)) return "it is not a plain file";
        if ((st.st_mode & 0222) == 0 || access(path_.c_str(), W_OK) != 0)
            return "it may not be written";
        mode_ = st.st_mode & 07777;
        return std::nullopt;
    }

    std::optional<std::string> Write(const std::string& content) {
        // ".NAME.XXXXXX" beside the picture: hidden, and in its file system.
        const std::size_t name = path_.rfind('/') + 1;  // 0 without a folder
        std::string temporary = path_.substr(0, name) + "." + path_.substr(name) + ".XXXXXX";
        const int fd = mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0) return std::strerror(errno);
        std::size_t done = 0;
        int error = 0;
        while (done < content.size() && !error) {
            const ssize_t n = write(fd, content.data() + done, content.size() - done);
            if (n < 0 && errno != EINTR) error = errno;
            if (n > 0) done += static_cast<std::size_t>(n);
        }
        if (!error && (fchmod(fd, mode_) != 0 || fsync(fd) != 0)) error = errno;
        if (close(fd) != 0 && !error) error = errno;
        if (!error && rename(temporary.c_str(), path_.c_str()) != 0) error = errno;
        if (error) {
            unlink(temporary.c_str());
            return std::strerror(error);
        }
        return std::nullopt;
    }

  private:
    // A new file's mode as open() would give it under the umask.
    static mode_t NewFileMode() {
        const mode_t mask = umask(0);
        umask(mask);
        return 0666 & ~mask;
    }

    // Whether the folder the file would go to can take it.
    bool Folder() const {
        const std::size_t slash = path_.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : path_.substr(0, slash + 1);
        return access(folder.c_str(), W_OK | X_OK) == 0;
    }

    std::string path_;
    mode_t mode_ = 0644;
};

}  // namespace

bool IsBatchCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        if (arg == "--batch" || arg == "--plot") return true;
    }
    return false;
}

int BatchOptionValues(std::string_view option) {
    if (option == "--batch") return 0;
    if (option == "--plot") return 1;
    return -1;
}

int RunBatchCommand(int argc, char** argv, const RowPicture& picture) {
    BatchArguments args;
    if (const std::optional<int> refused = ParseArguments(argc, argv, args)) return *refused;
    std::optional<PictureFile> pictureFile;
    if (args.plot) {
        pictureFile.emplace(args.plot);
        if (const std::optional<std::string> why = pictureFile->Check()) {
            std::fprintf(stderr, "%s: the picture cannot be written to '%s': %s\n", kProgram,
                         suite::Printable(args.plot).c_str(), why->c_str());
            return kBatchFileError;
        }
    }
    std::FILE* in = OpenInput(args.input);
    if (!in) return kBatchFileError;
    // Whole blocks, not lines: the output may go to a terminal, but it is
    // data, written at the pace of the batch.
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
    const BatchOutcome outcome = RunBatch(in, stdout, stderr, kProgram);
    if (in != stdin) std::fclose(in);
    int status = outcome.status;
    if (!pictureFile || status == kBatchRefused) return status;
    if (!outcome.first) {
        std::fprintf(stderr, "%s: no picture written: %s\n", kProgram,
                     outcome.rows ? "the first row was not computed" : "the batch has no rows");
        return status == kBatchComputed ? kBatchRowFailed : status;
    }
    if (const std::optional<std::string> why =
            pictureFile->Write(picture(outcome.first->record, outcome.first->results))) {
        std::fprintf(stderr, "%s: the picture could not be written to '%s': %s\n", kProgram,
                     suite::Printable(args.plot).c_str(), why->c_str());
        status = kBatchFileError;
    }
    return status;
}

}  // namespace termavik

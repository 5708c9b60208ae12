#include "terminal/output_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "screen/console.h"
#include "screen/write_all.h"

namespace relcalc {
namespace {

// How often the open of a FIFO is tried again while it has no reader.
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

bool IsFifo(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

}  // namespace

int OpenOutputFile(Console& console, const std::string& path) {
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
    if (fd < 0) return -1;
    struct stat st {};
    // A FIFO stays non-blocking, its writes wait on the console; any other
    // file is written as usual.
    if (::fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode))
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int WriteThrough(Console& console, int fd, std::string_view bytes) {
    ConsoleWait wait(console);
    return WriteAll(fd, bytes, &wait);
}

}  // namespace relcalc

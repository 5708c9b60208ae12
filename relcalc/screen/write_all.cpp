/*
 * Repeats write() until the bytes are out, shrinking the view by what each call took.
 */
#include "screen/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace relcalc {

int WriteAll(int fd, std::string_view bytes, WriteWait* wait) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // Without a wait object, a full non-blocking descriptor ends the write with its errno.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && wait) {
            if (wait->UntilWritable(fd)) continue;
            return EAGAIN;
        }
        // A return of 0 sets no errno, hence EIO.
        return n < 0 ? errno : EIO;
    }
    return 0;
}

}  // namespace relcalc

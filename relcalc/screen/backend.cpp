/*
 * Default wait for a backend: shows the screen, then polls one descriptor until it is ready or the
 * time runs out.
 */
#include "screen/backend.h"

#include <poll.h>

#include <cerrno>

#include "screen/deadline.h"

namespace relcalc {

WaitResult Backend::Wait(const Screen& screen, int fd, short events, int timeoutMs) {
    Show(screen);
    // Fixed once before the loop, so repeated signals cannot stretch the wait.
    const Deadline deadline(timeoutMs);
    for (;;) {
        pollfd pfd{fd, events, 0};
        const int ready = ::poll(&pfd, fd >= 0 ? 1 : 0, deadline.RemainingMs());
        if (ready > 0) return WaitResult::Ready;
        if (ready == 0) return WaitResult::TimedOut;
        if (errno != EINTR) return WaitResult::Ready;  // let the caller find out
    }
}

}  // namespace relcalc

#include "console/backend.h"

#include <poll.h>

#include <cerrno>

namespace relcalc {

Deadline::Deadline(int timeoutMs)
    : unlimited_(timeoutMs < 0),
      end_(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs)) {}

int Deadline::RemainingMs() const {
    if (unlimited_) return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end_ -
                                                                   std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

WaitResult Backend::Wait(const Screen& screen, int fd, short events, int timeoutMs) {
    Show(screen);
    const Deadline deadline(timeoutMs);
    for (;;) {
        pollfd pfd{fd, events, 0};
        // A count of 0 for a negative fd makes poll() just wait out the time.
        const int ready = ::poll(&pfd, fd >= 0 ? 1 : 0, deadline.RemainingMs());
        if (ready > 0) return WaitResult::Ready;
        if (ready == 0) return WaitResult::TimedOut;
        if (errno != EINTR) return WaitResult::Ready;  // let the caller find out
    }
}

}  // namespace relcalc

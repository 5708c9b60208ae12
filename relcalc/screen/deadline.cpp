/*
 * Turns a timeout into a fixed end on the steady clock, and back into what poll() takes.
 */
#include "screen/deadline.h"

namespace relcalc {

Deadline::Deadline(int timeoutMs)
    : unlimited_(timeoutMs < 0),
      end_(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs)) {}

int Deadline::RemainingMs() const {
    if (unlimited_) return -1;
    // Rounded up: 0.3 ms left gives 1, not an early 0.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(end_ - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace relcalc

#pragma once

#include <chrono>

namespace relcalc {

// The time left of a wait of timeoutMs milliseconds (negative: no limit), in
// the form poll() takes it.
class Deadline {
  public:
    explicit Deadline(int timeoutMs);
    int RemainingMs() const;

  private:
    bool unlimited_;
    std::chrono::steady_clock::time_point end_;
};

}  // namespace relcalc

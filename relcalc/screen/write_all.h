#pragma once

#include <string_view>

namespace relcalc {

// Called by WriteAll when a non-blocking descriptor cannot take more bytes
// (a pipe or FIFO whose reader is slow): waits until it can, and returns
// false to give the write up.
class WriteWait {
  public:
    virtual ~WriteWait() = default;
    virtual bool UntilWritable(int fd) = 0;
};

// The program's one loop for writing bytes out, used for the terminal, the
// standard error, files, pipes and from the signal handlers: a call cut
// short by a signal (EINTR) is repeated, a partial write goes on with the
// rest. Returns 0 when all bytes were written, otherwise the errno of the
// failure (EIO for a write that took nothing). Async-signal-safe when
// `wait` is null.
int WriteAll(int fd, std::string_view bytes, WriteWait* wait = nullptr);

}  // namespace relcalc

#pragma once

#include <string>
#include <string_view>

namespace relcalc {

class Console;

// Descriptors for what the program writes out, with every wait on the way
// (a FIFO without a reader, a slow reader) made on the console, so that the
// interrupt key ends it.

// Creates or replaces the file at `path` (UTF-8) for writing and returns its
// descriptor, or -1 with errno set. A FIFO is written as a FIFO: the open
// waits for its reader, and the descriptor stays non-blocking.
int OpenOutputFile(Console& console, const std::string& path);

// Writes all bytes to fd; a non-blocking descriptor that cannot take more
// is waited for on the console. Returns 0 or the errno of the failure.
int WriteThrough(Console& console, int fd, std::string_view bytes);

}  // namespace relcalc

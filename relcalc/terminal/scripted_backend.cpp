#include "terminal/scripted_backend.h"

#include <unistd.h>

#include <cerrno>

namespace relcalc {
namespace {

// What read() gives, a signal's interruption read again; an error ends the
// input as its end does.
std::size_t ReadSome(int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) return 0;
    }
}

}  // namespace

ScriptedBackend::ScriptedBackend(int fd)
    : lines_([fd](char* buffer, std::size_t size) { return ReadSome(fd, buffer, size); }) {}

std::optional<std::string> ScriptedBackend::ReadWholeLine(const Screen&) {
    return lines_.NextLine();
}

Key ScriptedBackend::ReadKey(const Screen&) {
    return lines_.NextKey();
}

}  // namespace relcalc

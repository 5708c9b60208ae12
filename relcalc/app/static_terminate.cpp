// The static program's own handler for std::terminate, in place of the C++
// library's verbose one. That one names the type of the exception that was
// not handled, and for that the static program would carry the library's
// whole C++ name demangler, a twentieth of its memory at run time. An
// exception that escapes relcalc is a fault of the program: one line says
// so, and the abort that follows gives the terminal back (its SIGABRT
// handler) and ends the program as abort() does.
#include <unistd.h>

#include <cstdlib>
#include <exception>

namespace {

[[noreturn]] void Terminate() noexcept {
    static const char kMessage[] = "relcalc: internal error: an exception was not handled\n";
    if (::write(STDERR_FILENO, kMessage, sizeof kMessage - 1) < 0) {
        // Nothing more can be said.
    }
    std::abort();
}

}  // namespace

// The C++ runtime's default handler, which std::terminate calls; defined
// here, the library's own definition (and the demangler) is not linked.
namespace __cxxabiv1 {
std::terminate_handler __terminate_handler = Terminate;
}  // namespace __cxxabiv1

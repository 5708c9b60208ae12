/*
 * Makes a shell script that stands for lp and reads back what it left in the folder. The script
 * writes its process id, then its arguments, then the job, and the methods follow it through these
 * files. ScopedPath makes a folder such as bin() the whole PATH, so that lp is found there by
 * name.
 */
#include "tests/support/fake_printer.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "tests/support/files.h"

namespace relcalc::testing {

FakePrinter::FakePrinter(const std::filesystem::path& dir, Behaviour behaviour)
    : dir_(dir), bin_(dir / "bin") {
    std::filesystem::create_directories(bin_);
    // What an earlier stand-in in the same folder left.
    for (const char* name : {"lp.pid", "lp.args", "lp.job"})
        std::filesystem::remove(dir_ / name);
    const auto in = [&](const char* name) { return "'" + (dir_ / name).string() + "'"; };
    // cat and sleep have full paths because PATH may hold only bin_. exec keeps the process id, so
    // lp.pid still names the process that hangs.
    std::ofstream(bin_ / "lp") << "#!/bin/sh\n"
                               << "echo $$ > " << in("lp.pid") << "\n"
                               << "printf '%s\\n' \"$@\" > " << in("lp.args") << "\n"
                               << (behaviour.reads ? "/bin/cat > " + in("lp.job") + "\n" : "")
                               << "echo 'request id is queue-1 (1 file(s))'\n"
                               << "echo 'lp: a message' >&2\n"
                               << (behaviour.hangs ? "exec /bin/sleep 1000\n" : "") << "exit "
                               << behaviour.status << "\n";
    std::filesystem::permissions(bin_ / "lp", std::filesystem::perms::owner_all);
}

std::string FakePrinter::Job() const {
    return ReadFile(dir_ / "lp.job");
}

std::string FakePrinter::Args() const {
    return ReadFile(dir_ / "lp.args");
}

bool FakePrinter::Started() const {
    for (int i = 0; i < 2000 && Args().empty(); ++i)
        ::usleep(10000);
    return !Args().empty();
}

bool FakePrinter::Gone() const {
    const std::string pid = ReadFile(dir_ / "lp.pid");
    // Not started yet; stoi below would throw on an empty text.
    if (pid.empty()) return false;
    if (::kill(std::stoi(pid), 0) != 0 && errno == ESRCH) return true;
    // A process not yet reaped still answers to kill. Its state, Z, follows the name in brackets;
    // the last ")" is searched for because a name can contain one.
    const std::string stat = ReadFile("/proc/" + std::to_string(std::stoi(pid)) + "/stat");
    const std::size_t end = stat.rfind(')');
    return end != std::string::npos && stat.compare(end, 4, ") Z ") == 0;
}

ScopedPath::ScopedPath(const std::filesystem::path& dir) {
    if (const char* path = ::getenv("PATH")) previous_ = path;
    ::setenv("PATH", dir.c_str(), 1);
}

ScopedPath::~ScopedPath() {
    ::setenv("PATH", previous_.c_str(), 1);
}

}  // namespace relcalc::testing

#pragma once

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace relcalc::testing {

// A fresh folder that is the current directory while the object lives.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "relcalc-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~TempDir() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A stand-in `lp` first on PATH: it stores its process id, its arguments
// and what it reads (unless `reads` is false), talks on both its outputs as
// the real one does, and exits with `status`, or with hang set never ends.
class FakePrinter {
  public:
    FakePrinter(const std::filesystem::path& dir, int status, bool reads = true, bool hangs = false)
        : dir_(dir) {
        const auto script = dir_ / "lp";
        std::ofstream(script) << "#!/bin/sh\n"
                              << "echo $$ > '" << (dir_ / "lp.pid").string() << "'\n"
                              << "printf '%s\\n' \"$@\" > '" << (dir_ / "lp.args").string() << "'\n"
                              << (reads ? "/bin/cat > '" + (dir_ / "lp.job").string() + "'\n" : "")
                              << "echo 'request id is queue-1 (1 file(s))'\n"
                              << "echo 'lp: a message' >&2\n"
                              << (hangs ? "exec /bin/sleep 1000\n" : "")
                              << "exit " << status << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        previousPath_ = ::getenv("PATH") ? ::getenv("PATH") : "";
        ::setenv("PATH", dir_.c_str(), 1);
    }
    ~FakePrinter() { ::setenv("PATH", previousPath_.c_str(), 1); }

    std::string Job() const { return ReadFile(dir_ / "lp.job"); }
    std::string Args() const { return ReadFile(dir_ / "lp.args"); }
    // Waits (at most 20 seconds) until the command has started; true when
    // it has.
    bool Started() const {
        for (int i = 0; i < 2000 && ReadFile(dir_ / "lp.args").empty(); ++i)
            ::usleep(10000);
        return !ReadFile(dir_ / "lp.args").empty();
    }
    // True when the command was started and has ended, with no process left.
    bool Gone() const {
        const std::string pid = ReadFile(dir_ / "lp.pid");
        return !pid.empty() && ::kill(std::stoi(pid), 0) != 0 && errno == ESRCH;
    }

  private:
    std::filesystem::path dir_;
    std::string previousPath_;
};

}  // namespace relcalc::testing

#pragma once

#include <filesystem>
#include <string>

namespace relcalc::testing {

// A stand-in for the print command, `lp` in the folder bin() of `dir`
// (replacing an earlier one there): it
// stores its process id, its arguments (one a line) and the job it reads,
// talks on both its outputs as the real one does, and exits with `status`.
class FakePrinter {
  public:
    struct Behaviour {
        int status = 0;
        bool reads = true;   // reads its standard input to the end first
        bool hangs = false;  // then never ends
    };
    FakePrinter(const std::filesystem::path& dir, Behaviour behaviour);

    const std::filesystem::path& bin() const { return bin_; }
    // "PATH=" and bin(), for a program started by a test.
    std::string PathSetting() const { return "PATH=" + bin_.string(); }

    std::string Job() const;
    std::string Args() const;
    // Waits (at most 20 seconds) until the command has started; true when
    // it has.
    bool Started() const;
    // True when the command was started and has ended: no such process, or
    // one that is dead and waits to be reaped.
    bool Gone() const;

  private:
    std::filesystem::path dir_;
    std::filesystem::path bin_;
};

// Makes a folder the whole PATH of this process while the object lives.
class ScopedPath {
  public:
    explicit ScopedPath(const std::filesystem::path& dir);
    ~ScopedPath();
    ScopedPath(const ScopedPath&) = delete;
    ScopedPath& operator=(const ScopedPath&) = delete;

  private:
    std::string previous_;
};

}  // namespace relcalc::testing

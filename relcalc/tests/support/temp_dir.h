#pragma once

#include <filesystem>

namespace relcalc::testing {

// A fresh folder under the system's temporary folder, removed with all it
// holds when the object goes. Entered, it is the current folder meanwhile.
class TempDir {
  public:
    enum class Enter { No, Yes };
    explicit TempDir(Enter enter = Enter::No);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;  // set when entered
};

}  // namespace relcalc::testing

/*
 * Creates a uniquely named folder and removes it again, stepping out of it first if it was
 * entered.
 */
#include "tests/support/temp_dir.h"

#include <stdlib.h>

#include <string>

namespace relcalc::testing {

TempDir::TempDir(Enter enter) {
    std::string pattern = (std::filesystem::temp_directory_path() / "relcalc-test-XXXXXX").string();
    // mkdtemp() writes the chosen name over the X's in pattern.
    path_ = ::mkdtemp(pattern.data());
    if (enter == Enter::Yes) {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
}

TempDir::~TempDir() {
    if (!previous_.empty()) std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
}

}  // namespace relcalc::testing

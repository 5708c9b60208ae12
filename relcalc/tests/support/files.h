#pragma once

#include <filesystem>
#include <string>

namespace relcalc::testing {

// The bytes of a file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace relcalc::testing

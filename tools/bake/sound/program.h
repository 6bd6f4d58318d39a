#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/job.h"

namespace sb::bake {

// Runs an installed program, with no shell in between, and returns what it printed, by way of a file in `folder`.
// If it is missing or fails, the error names `where`, the source that it was run for.
std::string runProgram(std::vector<std::string> command, const std::filesystem::path& folder, const Location& where);

}  // namespace sb::bake

#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bake/job.h"

namespace sb::bake {

// What the sources ask for. A faulty source gives an error and no jobs, and does not hold up the others.
struct Plan {
  std::vector<Job> jobs;
  // A fault in a shared sheet is met once for each sheet that includes it, hence a set.
  std::set<std::string> errors;
};

// Reads the sources under `assets` whose path holds `only`. What they refer to is checked only if that is empty.
Plan makePlan(const std::filesystem::path& assets, const std::string& only, size_t threads);

}  // namespace sb::bake

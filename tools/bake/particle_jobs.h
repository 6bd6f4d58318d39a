#pragma once

#include <filesystem>
#include <vector>

#include "bake/job.h"

namespace sb::bake {

// A job for each dictionary with a `file` in the folder's property lists. Its result is one flat dictionary that
// has the keys of all its bases too.
std::vector<Job> particleJobs(const std::filesystem::path& folder);

}  // namespace sb::bake

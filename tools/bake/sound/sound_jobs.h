#pragma once

#include <filesystem>
#include <vector>

#include "bake/job.h"

namespace sb::bake {

// One job for each tune (*.abc) and each recipe (*.sox) below the folder.
std::vector<Job> soundJobs(const std::filesystem::path& assetsSoundDir);

}  // namespace sb::bake

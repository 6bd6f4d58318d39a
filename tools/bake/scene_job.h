#pragma once

#include <filesystem>

#include "bake/job.h"

namespace sb::bake {

// Checks a scene file down to each attribute, since the game would quietly pass over what it does not know.
Job sceneJob(const std::filesystem::path& file);

}  // namespace sb::bake

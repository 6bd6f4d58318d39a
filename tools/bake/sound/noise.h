#pragma once

#include <filesystem>

#include "bake/sound/samples.h"
#include "bake/sound/sound_source.h"

namespace sb::bake {

// Mixes a recipe's layers, each a line "at SECONDS...: SOX EFFECTS". Works in `folder`.
Samples mixNoise(const SoundSource& recipe, const std::filesystem::path& folder);

}  // namespace sb::bake

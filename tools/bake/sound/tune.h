#pragma once

#include <filesystem>

#include "bake/sound/samples.h"
#include "bake/sound/sound_source.h"

namespace sb::bake {

// Plays an ABC tune on the General MIDI soundfont, until its last note has died away. Works in `folder`.
Samples playTune(const SoundSource& tune, const std::filesystem::path& folder);

}  // namespace sb::bake

#pragma once

#include <memory>

#include "engine/audio/audio.h"

namespace sb {

// The back end that plays through SDL2_mixer. A machine with no sound device gets a silent one instead.
std::unique_ptr<Audio> openSoundDevice();

}  // namespace sb

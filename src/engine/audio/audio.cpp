/*
 * Holds the one audio back end of the process and puts in a silent one when there is none, so
 * callers always get an object.
 */
#include "engine/audio/audio.h"

#include <utility>

#include "engine/audio/silent_audio.h"

namespace sb {
namespace {

std::unique_ptr<Audio>& installed() {
  static std::unique_ptr<Audio> backEnd;
  return backEnd;
}

}  // namespace

Audio& Audio::getInstance() {
  if (!installed()) install(std::make_unique<SilentAudio>());
  return *installed();
}

// The old back end is destroyed here, and references from `getInstance` end with it.
void Audio::install(std::unique_ptr<Audio> backEnd) {
  installed() = std::move(backEnd);
}

}  // namespace sb

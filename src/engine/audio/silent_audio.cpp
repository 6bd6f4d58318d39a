/*
 * Keeps account of what would be heard without playing it: the paths started, the current track
 * and the loops not yet stopped. Absent files are still recorded, so a run without sound reports
 * them too.
 */
#include "engine/audio/silent_audio.h"

#include <utility>

#include "engine/core/missing.h"
#include "engine/storage/files.h"

namespace sb {
namespace {

// Outside the tests nobody takes the list, and it must not grow for ever.
constexpr size_t kMostRemembered = 10'000;

}  // namespace

SilentAudio& SilentAudio::install() {
  Audio::install(std::make_unique<SilentAudio>());
  // The cast holds because the line above has just installed this type.
  return static_cast<SilentAudio&>(getInstance());
}

void SilentAudio::playMusic(std::string_view path, bool) {
  note(path);
  music_ = path;
}

EffectId SilentAudio::playEffect(std::string_view path, bool loop) {
  note(path);
  ++lastId_;
  // Only loops are kept, as they last until stopped. Ids rise, so the map's order is the order of
  // starting.
  if (loop) loops_[lastId_] = path;
  return lastId_;
}

std::vector<std::string> SilentAudio::takePlayed() {
  return std::exchange(played_, {});
}

std::vector<std::string> SilentAudio::loopingEffects() const {
  std::vector<std::string> paths;
  for (const auto& [id, path] : loops_) paths.push_back(path);
  return paths;
}

void SilentAudio::note(std::string_view path) {
  if (!Files::getInstance().exists(path)) recordMissing(path);
  // A full list drops its older half at once, so the remaining paths are moved only once in 5,000
  // calls.
  if (played_.size() == kMostRemembered) played_.erase(played_.begin(), played_.begin() + kMostRemembered / 2);
  played_.emplace_back(path);
}

}  // namespace sb

/*
 * Sends sound requests to the audio engine and holds them to the player's switch. Effects are not
 * started while it is off, whereas music keeps playing at volume zero. Loops are remembered by
 * file name together with their ids, because the engine stops a sound by id.
 */
#include "shell/sound/sound_manager.h"

#include <algorithm>
#include <utility>

#include "engine/action/actions.h"
#include "shell/state/local_manager.h"
#include "shell/view/canvas.h"

namespace sb {
namespace {

constexpr float kSilent = 0;
constexpr float kFullVolume = 1;

Audio& audio() {
  return Audio::getInstance();
}

}  // namespace

EffectId SoundManager::playEffect(std::string_view file) {
  return soundFlag_ ? audio().playEffect(file) : kNoEffect;
}

void SoundManager::stopEffect(EffectId id) {
  if (id != kNoEffect && soundFlag_) audio().stopEffect(id);
}

EffectId SoundManager::playTimeEffect(std::string_view file, float seconds) {
  // Tests and opens the window in one step. It opens even while the switch is off and nothing is
  // heard.
  if (std::exchange(timeEffectBusy_, true)) return kNoEffect;
  runningScene()->run(after(seconds, [this] { timeEffectBusy_ = false; }));
  return playEffect(file);
}

void SoundManager::playLoopEffect(std::string_view file) {
  if (soundFlag_) loopEffects_.push_back({std::string(file), audio().playEffect(file, true)});
}

void SoundManager::stopLoopEffect(std::string_view file) {
  const auto loop = std::ranges::find(loopEffects_, file, &LOOPEFFECT::name);
  if (loop == loopEffects_.end()) return;
  audio().stopEffect(loop->soundId);
  loopEffects_.erase(loop);
}

void SoundManager::stopAllLoopEffect() {
  for (const LOOPEFFECT& loop : loopEffects_) audio().stopEffect(loop.soundId);
  loopEffects_.clear();
}

void SoundManager::stopAllEffect() {
  stopAllLoopEffect();
  audio().stopAllEffects();
}

void SoundManager::playBgSound(std::string_view file) {
  audio().playMusic(file, true);
  // The music was started all the same, so playSound can bring it back by volume alone.
  if (!soundFlag_) audio().setMusicVolume(kSilent);
}

void SoundManager::stopBgSound() {
  audio().stopMusic();
}

void SoundManager::stopBgSoundAD() {
  if (soundFlag_) audio().setMusicVolume(kSilent);
}

void SoundManager::playBgSoundAD() {
  // With the switch off the music must stay silent after a video too.
  if (soundFlag_) audio().setMusicVolume(kFullVolume);
}

void SoundManager::playSound() {
  soundFlag_ = true;
  audio().setMusicVolume(kFullVolume);
  LocalManager::writeLocal_Sound();
}

void SoundManager::stopSound() {
  // Set before the write below, which reads the flag back through getSoundFlag.
  soundFlag_ = false;
  stopAllEffect();
  audio().setMusicVolume(kSilent);
  LocalManager::writeLocal_Sound();
}

}  // namespace sb

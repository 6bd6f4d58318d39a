#pragma once

#include <memory>
#include <string_view>

namespace sb {

// Names one playing of an effect. Ids are not used again, so stopping one that has ended does nothing.
using EffectId = unsigned;
inline constexpr EffectId kNoEffect = 0;

// One music channel and many effect channels. Paths are resource paths; a file that is absent or damaged plays
// nothing and is recorded. The back end is a SilentAudio until the host installs another.
class Audio {
 public:
  static Audio& getInstance();
  static void install(std::unique_ptr<Audio> backEnd);

  virtual ~Audio() = default;

  // Replaces the current track. The channel keeps its volume.
  virtual void playMusic(std::string_view path, bool loop) = 0;
  virtual void stopMusic() = 0;
  // From 0 to 1.
  virtual void setMusicVolume(float volume) = 0;

  virtual EffectId playEffect(std::string_view path, bool loop = false) = 0;
  virtual void stopEffect(EffectId id) = 0;
  virtual void stopAllEffects() = 0;

  // Holds everything where it is while the game is in the background.
  virtual void setPaused(bool paused) = 0;
};

}  // namespace sb

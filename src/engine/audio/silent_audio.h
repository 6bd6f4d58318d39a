#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace sb {

// The back end of a machine with no sound device, and of the tests: it plays nothing and tells what would be heard.
class SilentAudio : public Audio {
 public:
  // Makes a fresh one the back end.
  static SilentAudio& install();

  void playMusic(std::string_view path, bool loop) override;
  void stopMusic() override { music_.clear(); }
  void setMusicVolume(float volume) override { musicVolume_ = volume; }
  EffectId playEffect(std::string_view path, bool loop = false) override;
  void stopEffect(EffectId id) override { loops_.erase(id); }
  void stopAllEffects() override { loops_.clear(); }
  void setPaused(bool) override {}

  // The tracks and effects started since the last call.
  std::vector<std::string> takePlayed();
  // The current track; empty when there is none.
  const std::string& music() const { return music_; }
  float musicVolume() const { return musicVolume_; }
  // The looping effects that have not been stopped, oldest first.
  std::vector<std::string> loopingEffects() const;

 private:
  void note(std::string_view path);

  std::vector<std::string> played_;
  std::string music_;
  float musicVolume_ = 1;
  std::map<EffectId, std::string> loops_;
  EffectId lastId_ = kNoEffect;
};

}  // namespace sb

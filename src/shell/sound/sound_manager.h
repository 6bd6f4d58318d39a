#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "shell/singleton.h"

namespace sb {

/// The one gate for all sound, and the player's sound switch. Callers never test the switch: while it is off no effect
/// plays, and the music runs on unheard.
class SoundManager : public Singleton<SoundManager> {
 public:
  /// Gives `kNoEffect` while the switch is off.
  EffectId playEffect(std::string_view file);
  void stopEffect(EffectId id);
  /// Plays unless the window of an earlier timed effect, of whatever file, is still open.
  EffectId playTimeEffect(std::string_view file, float seconds);
  bool isTimeEffectBusy() const { return timeEffectBusy_; }

  void playLoopEffect(std::string_view file);
  /// Stops the oldest loop of that file.
  void stopLoopEffect(std::string_view file);
  void stopAllLoopEffect();
  void stopAllEffect();

  /// The ordinary click of a button.
  void playClickTool() { playEffect("click_btn.mp3"); }
  /// The soft click of dialog buttons and tools.
  void playClickToolDouDou() { playEffect("doudou.mp3"); }
  /// An item or a tool comes into view.
  void playAddTool() { playEffect("daojuchuxian.mp3"); }

  void playBgSound(std::string_view file);
  void stopBgSound();
  /// Silence the music for a video, and bring it back.
  void stopBgSoundAD();
  void playBgSoundAD();

  /// Turn the switch on and off, and store it.
  void playSound();
  void stopSound();
  bool getSoundFlag() const { return soundFlag_; }
  /// Sets the switch and nothing else.
  void setSoundFlag(bool on) { soundFlag_ = on; }

 private:
  struct LOOPEFFECT {
    std::string name;
    EffectId soundId;
  };

  std::vector<LOOPEFFECT> loopEffects_;
  bool timeEffectBusy_ = false;
  bool soundFlag_ = true;
};

/// Short for the one sound manager.
inline SoundManager& sounds() {
  return *SoundManager::getInstance();
}

}  // namespace sb

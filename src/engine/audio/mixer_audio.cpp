/*
 * Plays sound through SDL2_mixer, with one streamed music track and up to 32 effects at a time.
 * `openSoundDevice` opens the audio before it makes the `MixerAudio`, whose destructor closes it
 * again. Paths go through `Files`, and what cannot be found or loaded goes to `recordMissing`.
 * Each effect played gets a new id, kept in a table by channel, which is how a later stop finds
 * it.
 */
#include "engine/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "engine/audio/silent_audio.h"
#include "engine/core/log.h"
#include "engine/core/missing.h"
#include "engine/storage/files.h"

namespace sb {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 32;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

struct Free {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

// The stream is ours to close, because the mixer forgets to when it does not know the format.
std::unique_ptr<Mix_Chunk, Free> decode(const std::filesystem::path& file) {
  const std::unique_ptr<SDL_RWops, Free> stream(SDL_RWFromFile(file.c_str(), "rb"));
  // SDL_FALSE leaves the closing to `stream`, which would otherwise close it a second time. The
  // result is null when the file cannot be opened or decoded.
  return std::unique_ptr<Mix_Chunk, Free>(Mix_LoadWAV_RW(stream.get(), SDL_FALSE));
}

// Streams the music from its file. An effect is decoded when it is first played, and kept.
class MixerAudio : public Audio {
 public:
  MixerAudio() { Mix_AllocateChannels(kEffectChannels); }

  ~MixerAudio() override {
    // Music and samples must be freed while the mixer is open. The members would be destroyed only
    // after this body, so they are let go by hand first.
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void playMusic(std::string_view path, bool loop) override {
    // Empties `music_` as well, so a failed search leaves no old track to be played again below.
    stopMusic();
    if (const auto file = Files::getInstance().find(path)) music_.reset(Mix_LoadMUS(file->c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), loop ? kForever : 0) != 0) recordMissing(path);
  }

  // Freeing a track that is playing also halts it.
  void stopMusic() override { music_.reset(); }

  void setMusicVolume(float volume) override {
    // The mixer counts in whole steps up to 128, so 0.5 becomes 64. A negative number would leave
    // its volume unchanged, hence the clamp.
    Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  }

  EffectId playEffect(std::string_view path, bool loop) override {
    Mix_Chunk* samples = effect(path);
    const int channel = samples ? Mix_PlayChannel(kAnyChannel, samples, loop ? kForever : 0) : -1;
    // With no free channel the mixer answers -1 and the effect is dropped. The counter rises
    // before use, so the first id is 1 and not `kNoEffect`.
    return channel < 0 ? kNoEffect : idOnChannel_.at(channel) = ++lastId_;
  }

  void stopEffect(EffectId id) override {
    // An id stays in the table after its effect ends, until the channel is used again. Stopping it
    // then halts an idle channel, or finds nothing once a newer effect has taken the place.
    const auto channel = std::ranges::find(idOnChannel_, id);
    if (channel != idOnChannel_.end()) Mix_HaltChannel(static_cast<int>(channel - idOnChannel_.begin()));
  }

  void stopAllEffects() override { Mix_HaltChannel(kAllChannels); }

  void setPaused(bool paused) override {
    paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }

 private:
  Mix_Chunk* effect(std::string_view path) {
    // This adds an empty entry for a new path. A failed load leaves it empty, so the next call
    // tries the file again.
    auto& samples = effects_[std::string(path)];
    if (samples) return samples.get();
    if (const auto file = Files::getInstance().find(path)) samples = decode(*file);
    if (!samples) recordMissing(path);
    return samples.get();
  }

  std::unique_ptr<Mix_Music, Free> music_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
  std::array<EffectId, kEffectChannels> idOnChannel_{};
  EffectId lastId_ = kNoEffect;
};

}  // namespace

std::unique_ptr<Audio> openSoundDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0) {
    return std::make_unique<MixerAudio>();
  }
  // SDL_mixer reports through SDL's error text too, so this covers a failure of either call.
  logLine("playing without sound: {}", SDL_GetError());
  return std::make_unique<SilentAudio>();
}

}  // namespace sb

/*
 * Plays a generated tone through the sound device and judges by the mixed output whether anything
 * is audible. SDL_mixer calls listen for each buffer on its own thread, which reports to the test
 * through two atomics, and keepsSounding waits by counting those buffers rather than by the clock.
 * The tests need the hook to go on being called during silence and pauses, or the waiting would
 * not end.
 */
#include <SDL_mixer.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "engine/audio/mixer_audio.h"
#include "engine/audio/silent_audio.h"
#include "engine/core/missing.h"
#include "engine/storage/files.h"
#include "support/temporary_folder.h"

namespace sb {
namespace {

using namespace std::chrono_literals;

// The real mixer on SDL's dummy device, listened to where its output leaves for the device.
class Mixer : public testing::Test {
 protected:
  void SetUp() override {
    Files::getInstance().setResourceRoot(folder.path());
    // A tenth of a second of 440 Hz, short enough to be over before keepsSounding starts to
    // listen.
    ASSERT_EQ(
        std::system(fmt::format("sox -n -r 44100 '{}' synth 0.1 sine 440", (folder / "tone.mp3").c_str()).c_str()), 0);
    audio = openSoundDevice();
    Mix_SetPostMix(listen, this);
  }

  static void listen(void* self, Uint8* bytes, int count) {
    Mixer& mixer = *static_cast<Mixer*>(self);
    // Noted before the buffer is counted, so whoever sees the new count also sees what that buffer
    // held.
    if (std::any_of(bytes, bytes + count, [](Uint8 byte) { return byte != 0; })) mixer.heard = true;
    ++mixer.buffers;
  }

  // Lets more than the tone's length go by first, so only what loops is still there.
  bool keepsSounding() {
    awaitBuffers(12);
    // Forgets what the first 12 buffers held; the answer rests on later ones.
    heard = false;
    awaitBuffers(8);
    return heard;
  }

  void awaitBuffers(int count) {
    for (const int goal = buffers + count; buffers < goal;) std::this_thread::sleep_for(2ms);
  }

  TemporaryFolder folder;
  std::atomic<bool> heard = false;
  std::atomic<int> buffers = 0;
  // Declared last and so destroyed first, while the counters that listen writes to still exist.
  std::unique_ptr<Audio> audio;
};

TEST_F(Mixer, MusicLoopsAndANewTrackKeepsTheVolume) {
  audio->playMusic("tone.mp3", true);
  EXPECT_TRUE(keepsSounding());
  audio->setMusicVolume(0);
  // The volume of 0 was set on the previous track, so silence here shows that the new one took it
  // over.
  audio->playMusic("tone.mp3", true);
  EXPECT_FALSE(keepsSounding());
  audio->setMusicVolume(1);
  audio->setPaused(true);
  EXPECT_FALSE(keepsSounding());
  audio->setPaused(false);
  EXPECT_TRUE(keepsSounding());
}

TEST_F(Mixer, TheIdOfAnEndedEffectDoesNotStopTheNextOnItsChannel) {
  const EffectId once = audio->playEffect("tone.mp3");
  EXPECT_FALSE(keepsSounding());
  const EffectId loop = audio->playEffect("tone.mp3", true);
  // The first effect has ended, so the loop may have been given its channel; the old id must no
  // longer reach it.
  audio->stopEffect(once);
  EXPECT_TRUE(keepsSounding());
  audio->stopEffect(loop);
  EXPECT_FALSE(keepsSounding());
}

TEST_F(Mixer, AbsentAndDamagedFilesAreRecorded) {
  Files::write(folder / "effect.mp3", "not a sound");
  // ID3 is how a tagged MP3 file begins, so this one looks right at its start and fails further
  // in.
  Files::write(folder / "music.mp3", "ID3 not a sound");
  EXPECT_EQ(audio->playEffect("effect.mp3"), kNoEffect);
  audio->playMusic("music.mp3", true);
  audio->playEffect("absent.mp3");
  EXPECT_THAT(takeMissing(), testing::ElementsAre("effect.mp3", "music.mp3", "absent.mp3"));
}

TEST(SoundDevice, NoneIsNotAnError) {
  setenv("SDL_AUDIODRIVER", "no such driver", 1);
  EXPECT_NE(dynamic_cast<SilentAudio*>(openSoundDevice().get()), nullptr);
  // The environment belongs to the whole process, so later tests would otherwise meet the unknown
  // driver.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace sb

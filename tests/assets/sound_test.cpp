/*
 * Checks the shipped sounds and the baker that makes them by listening to decoded samples. Some
 * tests decode the files in the sound folder and measure loudness and loop seams; the others bake
 * a short source text and examine the result or the error. Lengths are given in seconds and turned
 * into frames at `kRate`, the rate at which the mixer is opened, so positions in a decoded wave
 * match them.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "bake/files.h"
#include "bake/sound/sound_jobs.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
const fs::path kSounds = fs::path(SB_RESOURCES_DIR) / "sound";

using Wave = std::span<const float>;

size_t frames(double seconds) {
  // Rounds to the nearest frame: 0.02 s gives 882.
  return static_cast<size_t>(std::lround(seconds * kRate));
}

float peak(Wave wave) {
  float most = 0;
  for (const float sample : wave) most = std::max(most, std::abs(sample));
  return most;
}

float steepestStep(Wave wave) {
  float most = 0;
  for (size_t i = 1; i < wave.size(); ++i) most = std::max(most, std::abs(wave[i] - wave[i - 1]));
  return most;
}

// Hears a file as the game does: through the mixer's own decoder.
class SoundTest : public testing::Test {
 protected:
  // The last 0 forbids the device to change the format, so decoded chunks are stereo floats at
  // `kRate`, which `decode` relies on.
  void SetUp() override { ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 2, 1024, nullptr, 0), 0); }
  void TearDown() override { Mix_CloseAudio(); }

  // The left channel; empty if the file does not decode.
  static std::vector<float> decode(const fs::path& file) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!chunk) return {};
    // `alen` counts bytes, so it is divided by the size of a sample.
    const Wave both(reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float));
    std::vector<float> left;
    // Left and right samples alternate, so every second one is the left.
    for (size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
    return left;
  }

  // The source folder goes away on return, while the baked file lies in `out_` and lasts as long
  // as the test. A second call writes to the same path, so the first result has to be read before.
  fs::path bakeSource(const std::string& name, std::string_view text) const {
    const bake::TemporaryFolder sources;
    bake::writeFile(sources.path() / name, text);
    const bake::Job job = bake::soundJobs(sources.path()).at(0);
    fs::path file = out_.path() / "baked.mp3";
    job.run(job.recipe, file);
    return file;
  }

 private:
  bake::TemporaryFolder out_;
};

TEST_F(SoundTest, EverySoundIsAudibleAtOnceAndDoesNotClip) {
  const auto files = bake::filesBelow(kSounds, ".mp3");
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    SCOPED_TRACE(file);
    const std::vector<float> wave = decode(file);
    // Also makes sure that the first 0.02 s taken below exist, since a span must not be cut longer
    // than it is.
    ASSERT_GT(wave.size(), frames(0.05));
    EXPECT_GT(peak(wave), 0.1f);
    EXPECT_LT(peak(wave), 0.9f);
    // The first 0.02 s must reach a hundredth of the peak, so a sound does not begin with silence.
    EXPECT_GT(peak(Wave(wave).first(frames(0.02))), peak(wave) / 100);
  }
}

TEST_F(SoundTest, LoopsHaveNoJumpOrGapAtTheSeam) {
  struct Loop {
    const char* file;
    double leastSeconds;
  };
  constexpr Loop kLoops[] = {
      {"bg.mp3", 45},
      {"Velmora/bg_langman.mp3", 45},
      {"Velmora/bg_jiehun.mp3", 45},
      {"dakai_xuanzhuan.mp3", 1},
      {"Velmora/daoshui.mp3", 1},
      {"Velmora/jiandao.mp3", 0.5},
      {"Velmora/naiyou.mp3", 1},
      {"Velmora/yanhua.mp3", 3},
      {"Velmora/zhen.mp3", 0.5},
  };
  for (const Loop& loop : kLoops) {
    SCOPED_TRACE(loop.file);
    const std::vector<float> wave = decode(kSounds / loop.file);
    ASSERT_GE(wave.size(), frames(loop.leastSeconds));
    const Wave end = Wave(wave).last(frames(0.02));
    const Wave start = Wave(wave).first(frames(0.02));
    // The jump from the last sample to the first may be no larger than the steepest step near the
    // seam, so a loud wave is allowed more than a quiet one.
    EXPECT_LE(std::abs(end.back() - start.front()), std::max(steepestStep(end), steepestStep(start.subspan(1))));
    EXPECT_GT(peak(end), peak(wave) / 100);
  }
}

TEST_F(SoundTest, ALoopKeepsItsExactLengthAndHearsItsTailOverItsStart) {
  // The two fades add up to a steady tone only if the overhang lands on the very sample.
  const auto wave =
      decode(bakeSource("hum.sox", "file a.mp3\nloop 0.5\nat 0: synth 0.7 sine 440 fade t 0.2 0.7 0.2 gain -6\n"));
  // The 0.7 s tone overhangs the 0.5 s loop by 0.2 s, which is laid over the start. 0.5 s holds
  // 220 whole periods of 440 Hz, so the fading tail and the rising start are in phase and add up
  // to full level.
  ASSERT_EQ(wave.size(), frames(0.5));
  for (size_t at = 0; at < wave.size(); at += frames(0.01)) {
    // A window of 441 frames holds more than four periods, so its peak shows the level of the tone
    // and not a point in its swing.
    EXPECT_GT(peak(Wave(wave).subspan(at, frames(0.01))), 0.9f * peak(wave)) << "at frame " << at;
  }
}

TEST_F(SoundTest, TheSameRecipeGivesTheSameNoise) {
  const auto bakeHiss = [this] { return bake::readFile(bakeSource("a.sox", "file a.mp3\nat 0: synth 0.2 noise\n")); };
  EXPECT_TRUE(bakeHiss() == bakeHiss());
}

TEST_F(SoundTest, AFaultySourceIsReportedWithItsLine) {
  struct Fault {
    const char* name;
    const char* text;
    const char* place;
  };
  constexpr Fault kFaults[] = {
      {"bar.abc", "% A short bar.\n\nX:1\n%%file a.mp3\nM:4/4\nL:1/4\nK:C\nCDEF|\nCDE|CDEF|\nCDEF|\n", "bar.abc:9:"},
      {"effect.sox", "file a.mp3\nat 0: synth 1 sine\nat 0: synth 1 sine wobble\n", "effect.sox:3:"},
      {"endless.sox", "file a.mp3\nat 0: synth sine 440\n", "endless.sox:2:"},
      {"level.sox", "file a.mp3\nlevel loud\n", "level.sox:2:"},
      {"silent.sox", "# Nothing.\nfile a.mp3\nat 0: synth 1 sine vol 0\n", "silent.sox:2:"},
  };
  for (const Fault& fault : kFaults) {
    // The lambda covers both reading the source and running the job, so the error may come from
    // either.
    EXPECT_THAT([&] { bakeSource(fault.name, fault.text); },
                testing::ThrowsMessage<bake::SourceError>(testing::HasSubstr(fault.place)));
  }
}

}  // namespace
}  // namespace sb

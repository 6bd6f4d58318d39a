/*
 * Checks the sound manager against the game's audio, which records what was played, what is
 * looping and how loud the music is. The tests cover the sound switch, the order in which loops of
 * one file are stopped, and the time window that timed effects share.
 */
#include "shell/shell_game.h"
#include "shell/sound/sound_manager.h"

namespace sb {
namespace {

constexpr char kClick[] = "click_btn.mp3";
constexpr char kSoftClick[] = "doudou.mp3";

TEST(Sound, WithTheSwitchOffOnlyTheMusicRunsUnheard) {
  ShellGame game;
  sounds().playLoopEffect(kClick);
  sounds().stopSound();
  // Forgets the loop started before the switch went off, leaving the later list to show what was
  // started since.
  game.audio().takePlayed();
  EXPECT_EQ(sounds().playEffect(kClick), kNoEffect);
  sounds().playLoopEffect(kClick);
  sounds().playTimeEffect(kClick, 1);
  sounds().playBgSound("sound/bg.mp3");
  sounds().playBgSoundAD();
  EXPECT_EQ(game.audio().musicVolume(), 0);

  sounds().playSound();
  EXPECT_EQ(game.audio().musicVolume(), 1);
  // The list is read after the sound is back on, so it also shows that refused effects are not
  // made up for.
  EXPECT_THAT(game.audio().takePlayed(), ElementsAre("sound/bg.mp3"));
  EXPECT_THAT(game.audio().loopingEffects(), IsEmpty());
}

TEST(Sound, StoppingALoopStopsTheOldestOfItsFile) {
  ShellGame game;
  for (const char* file : {kClick, kSoftClick, kClick}) sounds().playLoopEffect(file);
  // Of click, soft click, click, the first goes, leaving soft click, click. A file that is not
  // looping changes nothing.
  sounds().stopLoopEffect(kClick);
  sounds().stopLoopEffect("never_started.mp3");
  EXPECT_THAT(game.audio().loopingEffects(), ElementsAre(kSoftClick, kClick));
  sounds().stopLoopEffect(kClick);
  EXPECT_THAT(game.audio().loopingEffects(), ElementsAre(kSoftClick));
}

TEST(Sound, TimedEffectsShareOneWindowThatARefusalDoesNotExtend) {
  ShellGame game;
  EXPECT_NE(sounds().playTimeEffect(kClick, 0.3f), kNoEffect);
  game.wait(0.1);
  EXPECT_EQ(sounds().playTimeEffect(kSoftClick, 0.3f), kNoEffect);
  // This makes 0.35 seconds since the first effect, past its 0.3. Had the refusal at 0.1 opened a
  // new window, it would last until 0.4 and refuse this one.
  game.wait(0.25);
  EXPECT_NE(sounds().playTimeEffect(kSoftClick, 0.3f), kNoEffect);
}

}  // namespace
}  // namespace sb

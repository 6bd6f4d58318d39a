/*
 * Tests the button bar by pressing its buttons by name: where they lead, how the bar folds out and
 * in, the sound switch, and its retreat during a drag. Results are read from the current screen,
 * the button boxes, the audio and the stored settings.
 */
#include "engine/storage/settings.h"
#include "shell/layers/button_layer.h"
#include "shell/shell_game.h"

namespace sb {
namespace {

using enum CURRENTSCENE;

TEST(ButtonBar, LeadsThroughTheStory) {
  ShellGame game;
  const std::pair<CURRENTSCENE, CURRENTSCENE> roads[] = {{Invitation, Map}, {Suit, Gown},      {Gown, Map},
                                                         {Bouquet, Makeup}, {Makeup, DressUp}, {DressUp, Map}};
  for (const auto& [from, to] : roads) {
    game.open(from);
    game.press("next");
    // The next button has changed the screen by the time press returns, while the ways to the map
    // and home below are given 3 seconds.
    EXPECT_EQ(game.current(), to);
  }
  game.open(Bouquet);
  game.press("map");
  game.wait(3);
  EXPECT_EQ(game.current(), Map);
  EXPECT_FALSE(game.barButton("next") || game.barButton("map"));

  game.press("set_on");
  game.press("home");
  game.wait(3);
  EXPECT_EQ(game.current(), Home);
  EXPECT_FALSE(game.barButton("set_on"));
}

TEST(ButtonBar, FoldsOutBelowTheNotchAndInAtATouchBesideIt) {
  // Of the height of 1600 the notch takes 60, so the buttons must stay below 1540.
  ShellGame game({.size = {720, 1600}, .inset = 60});
  game.open(Suit);
  game.press("set_on");
  std::vector<Rect> boxes;
  for (const char* name : {"set_off", "home", "music_on", "common", "map", "next"}) {
    ASSERT_TRUE(game.barButton(name)) << name;
    const Rect box = game.barButton(name)->getWorldBox();
    // A box equals its intersection with the free area only if it lies wholly inside it.
    EXPECT_EQ(box.intersection({0, 0, 720, 1540}), box) << name;
    // Each box is compared with those before it, which covers every pair once.
    for (const Rect& other : boxes) EXPECT_TRUE(box.intersection(other).isEmpty()) << name;
    boxes.push_back(box);
  }
  game.press("common");
  EXPECT_THAT(game.takeHostCalls(), Contains("showCommon"));

  // Discards the sounds of the presses so far, so that the check below hears only the touch beside
  // the bar.
  game.audio().takePlayed();
  game.tap(game.window().center());
  game.wait(0.45);
  EXPECT_FALSE(game.barButton("home") || game.barButton("set_off"));
  EXPECT_THAT(game.audio().takePlayed(), IsEmpty());
  // The first touch only folds the bar in and must not reach the level; the second one does.
  EXPECT_EQ(game.level()->taps, 0);
  game.tap(game.window().center());
  EXPECT_EQ(game.level()->taps, 1);
}

TEST(ButtonBar, SwitchesTheSoundAndStoresIt) {
  ShellGame game;
  game.open(Suit);
  game.press("set_on");
  game.press("music_on");
  EXPECT_EQ(game.audio().musicVolume(), 0);
  // The default is true, so false can only come from the stored value.
  EXPECT_FALSE(Settings().getBool("sound_flag", true));
  game.press("music_off");
  EXPECT_EQ(game.audio().musicVolume(), 1);
  EXPECT_TRUE(Settings().getBool("sound_flag"));
}

TEST(ButtonBar, MakesWayForADragAndComesBackEvenIfTheDragNeverEnds) {
  ShellGame game;
  game.open(Suit);
  const auto inReach = [&](const char* name) { return game.window().contains(sight::pointOf(*game.barButton(name))); };
  // No end of the drag is ever announced; opening the next screen alone must bring the buttons
  // back.
  ButtonLayer::getInstance()->onDropStartAction();
  game.wait(0.3);
  EXPECT_FALSE(inReach("set_on") || inReach("next"));
  game.open(Gown);
  EXPECT_TRUE(inReach("set_on") && inReach("next"));
}

}  // namespace
}  // namespace sb

/*
 * Follows a change of screen step by step: the curtain closes, the old screen and its leftovers
 * are cleared, the new screen is built and the curtain opens. Time is advanced by hand, so each
 * step can be checked to within a few hundredths of a second. Nodes are held by weak handles that
 * turn empty once the router has destroyed them. Hooks supply the screens and receive the captured
 * looks, and they are set after the game is built, as its constructor overwrites them.
 */
#include "shell/layers/effect_layer.h"
#include "shell/layers/main_layer.h"
#include "shell/layers/ui_layer.h"
#include "shell/router/loading_view.h"
#include "shell/shell_game.h"
#include "shell/sound/sound_manager.h"

namespace sb {
namespace {

TEST(Router, ChangesScreensBehindTheCurtainOnTime) {
  ShellGame game;
  game.open(CURRENTSCENE::Suit);
  const Weak<Node> old = sight::screen();
  const Weak<Node> popup = addNode(*UiLayer::getInstance(), "popup");
  const Weak<Node> effect = addNode(*EffectLayer::getInstance(), "effect");
  sounds().playLoopEffect("click_btn.mp3");
  // This action runs on the scene, which outlives the screens, so it does not end with the old
  // screen and has to be stopped by the change.
  runningScene()->run(delay(60), kTypewriterActionTag);
  const double start = game.seconds();
  // Converts a time since the start into the wait still needed, which keeps the small overruns of
  // earlier waits from adding up.
  const auto at = [&](double seconds) { game.wait(start + seconds - game.seconds()); };

  game.request(CURRENTSCENE::Wedding);
  // The effect goes early, while the old screen and its popup last until just before 0.6. The
  // stage is then empty until the new screen comes between 1.45 and 1.5.
  at(0.55);
  EXPECT_TRUE(old && popup && !effect);
  at(0.6);
  EXPECT_FALSE(old || popup || runningScene()->isRunningAction(kTypewriterActionTag));
  EXPECT_THAT(game.audio().loopingEffects(), IsEmpty());
  at(1.45);
  EXPECT_FALSE(sight::screen());
  at(1.5);
  ASSERT_TRUE(game.level());
  EXPECT_EQ(game.audio().music(), "sound/Velmora/bg_jiehun.mp3");
  at(3);
  // The new level is already there, but the curtain still takes the touch.
  game.tap(game.window().center());
  EXPECT_EQ(game.level()->taps, 0);
  at(3.2);
  EXPECT_FALSE(sight::isCurtainUp());

  game.open(CURRENTSCENE::Reserved);
  EXPECT_FALSE(sight::screen());
  EXPECT_EQ(game.audio().music(), "sound/bg.mp3");
}

// A hint hand that the old screen puts up under the curtain would otherwise point at nothing on the new one. The
// monkey found one over the evening (seed 402, 768x1024 with a banner).
TEST(Router, TakesAwayWhatTheOldScreenAddsToTheEffectsUnderTheCurtain) {
  ShellGame game;
  game.open(CURRENTSCENE::Suit);
  game.request(CURRENTSCENE::Wedding);
  // At 0.3 seconds the effects that were there at the start may be cleared already, while the old
  // screen lives on. The further 0.35 passes the moment at which it is removed.
  game.wait(0.3);
  const Weak<Node> hint = addNode(*EffectLayer::getInstance(), "click_head");
  game.wait(0.35);
  EXPECT_FALSE(hint);
  EXPECT_TRUE(EffectLayer::getInstance()->getChildByName(kCurtainName)) << "the curtain stays";
}

TEST(Router, ASecondChangeDropsTheFirst) {
  ShellGame game;
  hooks().screens[CURRENTSCENE::Suit] = [] {
    ADD_FAILURE() << "the first target was built";
    return nullptr;
  };
  game.request(CURRENTSCENE::Suit);
  game.wait(0.3);
  game.open(CURRENTSCENE::Map);
  // 0.3 seconds of the dropped change plus about 3.2 for one full change make 3.5. Waiting for the
  // first to finish would take far longer.
  EXPECT_NEAR(game.seconds(), 3.5, 0.02);
  EXPECT_EQ(MainLayer::getInstance()->getChildren().size(), 1u);
}

TEST(Router, CapturesTheLookEvenOfAScreenThatADialogueHasPaused) {
  ShellGame game;
  std::vector<int> pictures;
  // The capture has to happen while the old screen is still the current one, with the loading node
  // hidden so that it stays out of the picture. The last check makes sure that it is shown again.
  hooks().captureLook = [&](Node& screen, int picture) {
    EXPECT_EQ(&screen, sight::screen());
    EXPECT_FALSE(EffectLayer::getInstance()->getChildByName("loading")->isVisible());
    pictures.push_back(picture);
  };
  for (const CURRENTSCENE scene : {CURRENTSCENE::Gown, CURRENTSCENE::DressUp, CURRENTSCENE::Makeup}) {
    game.open(scene);
    // Pausing after each opening makes every later change start from a paused screen.
    BaseView::game_pause(MainLayer::getInstance());
  }
  game.request(CURRENTSCENE::DressUp);
  game.wait(0.5);
  EXPECT_THAT(pictures, ElementsAre(1, 0));
  EXPECT_TRUE(EffectLayer::getInstance()->getChildByName("loading")->isVisible());
}

TEST(Router, CapturesNothingForALevelThatWasNeverReached) {
  ShellGame game;
  game.open(CURRENTSCENE::Suit);
  hooks().captureLook = [](Node&, int) { ADD_FAILURE() << "the suit level was kept as the gown"; };
  // Gown is the target here, but Suit is still on the stage when the next change replaces the
  // request. A capture made by the target's name would take the wrong screen.
  game.request(CURRENTSCENE::Gown);
  game.frame();
  game.open(CURRENTSCENE::Map);
}

TEST(Router, TheBackKeyWorksAfterLeavingInTheMiddleOfADialogue) {
  ShellGame game;
  game.open(CURRENTSCENE::Courtship);
  BaseView::game_pause(MainLayer::getInstance());
  // The pause holds the back key. Leaving the level must release it, or the key would stay dead on
  // the next screen.
  game.back();
  EXPECT_FALSE(sight::find(kExitDialogName));
  game.press("next");
  game.wait(3);
  game.back();
  EXPECT_TRUE(sight::find(kExitDialogName));
}

}  // namespace
}  // namespace sb

/*
 * Opens the invitation and taps the middle of the window at each stage of its message: before the
 * typing, during it, after it, and once more after closing. The click sound tells whether a tap
 * closed the card. The stages must run in this order, since each check relies on the state that
 * the one before left behind.
 */
#include "player/level_test.h"
#include "shell/router/screen_manager.h"

SB_TEST_LEVEL(Invitation, 3);

namespace sb {
namespace {

TEST(Invitation, OnlyTheFirstTapAfterTheWholeMessageClosesTheCard) {
  Game game;
  game.open(4);
  // Without the curtain, which would keep the earliest taps from the card.
  ScreenManager::getInstance()->changeScene(CURRENTSCENE::Invitation, false);
  Hand hand(game);
  const auto tapCloses = [&] {
    // Empties the record of sounds first, so that a click heard during an earlier tap is not
    // counted for this one.
    game.audio().takePlayed();
    hand.tap(game.window().center());
    return testing::Value(game.audio().takePlayed(), testing::Contains(testing::EndsWith("click_yaoqinhan.mp3")));
  };
  const auto message = [] { return sight::find(sight::screen(), "text"); };

  ASSERT_EQ(message(), nullptr);
  EXPECT_FALSE(tapCloses()) << "before the typing";
  hand.waitUntil("the typing", message);
  EXPECT_FALSE(tapCloses()) << "during the typing";
  hand.waitUntil("the whole message", [&] { return sight::isReady(message()); });
  EXPECT_TRUE(tapCloses());
  EXPECT_FALSE(tapCloses()) << "once closed";
  hand.waitUntil("the hearts to die away", [] { return !sight::findPicture("xin.plist"); });
}

}  // namespace
}  // namespace sb

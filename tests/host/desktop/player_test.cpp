#include "player/player.h"

#include <gmock/gmock.h>

#include "shell/layers/main_layer.h"

namespace sb {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(ScriptedPlayer, ClosesADialogThatIsInItsWay) {
  Game game;
  game.open(2);
  Player player(game);
  player.tap(sight::find("kefu"));
  ASSERT_TRUE(sight::findType("KeFuView"));
  player.play();
  EXPECT_EQ(game.scene(), 3);
}

// Every level's test passes by not throwing, so the player must throw where a child could not go on.
TEST(ScriptedPlayer, SaysWhereItIsStuck) {
  Game game;
  game.open(2);
  Player player(game);
  sight::screen()->setTouchEnabled(false);
  EXPECT_THAT([&] { player.play(); }, ThrowsMessage<Stuck>(HasSubstr("scene 2, step \"home\": not finished")));
  MainLayer::getInstance()->setX(game.window().right);
  EXPECT_THAT([&] { player.play(); }, ThrowsMessage<Stuck>(HasSubstr("cannot reach \"kaishi\"")));
}

}  // namespace
}  // namespace sb

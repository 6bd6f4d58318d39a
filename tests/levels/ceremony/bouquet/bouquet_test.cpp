/*
 * Plays the bouquet level with a scripted finger and checks the gestures that a patient player
 * would not make. A test lets the player run ahead to a certain list or bar tool, then takes over
 * with its own drags, flicks, cancels and early releases. The outcome is read from the icons still
 * usable, the tool on the bar, the copy in hand or the choices stored for the playthrough.
 */
#include "levels/ceremony/bouquet/bouquet_list.h"
#include "levels/ceremony/bouquet/bouquet_tool_bar.h"
#include "player/level_test.h"
#include "player/moves.h"
#include "shell/state/data_manager.h"
#include "toolkit/gesture/swipe_prompt.h"

namespace sb {
namespace {

using Bar = MUVGAMEShouPengHuaUIView;
using Kind = MUVGAMEShouPengHua_LIST;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kScene = 11;

SB_TEST_LEVEL(Bouquet, kScene);

class Bouquet : public testing::Test {
 protected:
  Bouquet() { game.open(kScene); }

  // The layer is the tag of a huaceng_root and the number is the tag of its child. A flower
  // belongs to the slot with its icon's number.
  static Node* slot(int layer, int number) {
    return find(sight::screen(), "huaceng_root", layer)->getChildByTag(number);
  }
  void playUntilList(Kind kind) {
    player.playUntil([kind] { return openListKind() == static_cast<int>(kind); });
  }
  // The bar can be without a tool between two steps, so the null check has to come before the tag.
  void playUntilTool(int tag) {
    player.playUntil([tag] { return currentBarTool() && currentBarTool()->getTag() == tag; });
  }
  /// In a few frames, far faster than a layer's check follows a flower.
  void flick(int layer, int number) {
    constexpr float kFlickPace = 9000;
    grabIcon(player, number);
    player.moveTo(slot(layer, number)->getWorldPosition() + Vec2{30, -30}, kFlickPace);
    player.release();
  }

  // Declared before the player, which is built from it; members are constructed in this order.
  Game game;
  Player player{game};
};

TEST_F(Bouquet, AFlowerFitsOnlyItsOwnSlotAndCanBeTriedAgain) {
  playUntilList(Kind::Flowers);
  grabIcon(player, 1);
  carryTo(player, slot(1, 5));
  player.release();
  player.wait(0.5);
  // The wrong slot takes nothing: all five flowers stay usable and slot 1 stays hidden.
  EXPECT_THAT(usableIcons(), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_FALSE(slot(1, 1)->isVisible());

  grabIcon(player, 1);
  // A cancelled touch must give the flower back, so that the same icon can be taken again 0.35
  // seconds later.
  game.cancelFingers();
  player.wait(0.35);
  grabIcon(player, 1);
  carryTo(player, slot(1, 1));
  player.release();
  EXPECT_THAT(usableIcons(), ElementsAre(2, 3, 4, 5));
  EXPECT_TRUE(sight::isReady(slot(1, 1)));
}

TEST_F(Bouquet, FlowersPlacedInARushAdvanceEachLayerOnceAndNothingPastTheLast) {
  playUntilList(Kind::Flowers);
  for (const auto& [layer, flowers] : {std::pair{1, 5}, {2, 5}, {3, 3}}) {
    ASSERT_EQ(std::ssize(usableIcons()), flowers) << "layer " << layer;
    for (int number = 1; number < flowers; ++number) flick(layer, number);
    const double lastButOne = game.seconds();
    flick(layer, flowers);
    // Guards the premise of the test: the last flower has to follow the others at once, or there
    // was no rush.
    ASSERT_LT(game.seconds() - lastButOne, 0.5);
    ASSERT_THAT(usableIcons(), IsEmpty());
    player.wait(1.5);
  }
  player.wait(5);
  ASSERT_TRUE(currentBarTool());
  // A layer that advanced twice would have carried the level past the scissors or left a list
  // open.
  EXPECT_EQ(currentBarTool()->getTag(), Bar::kScissors);
  EXPECT_EQ(openListKind(), 0);
}

TEST_F(Bouquet, ScissorsHeldThroughTheThornsGoOnToTheLeaves) {
  playUntilTool(Bar::kScissors);
  takeBarTool(player);
  const Vec2 thorns = sight::find("jianci_pos")->getWorldPosition();
  // The reach of the blades ends at about 40 units: at 41 the copy stays in hand, at 39 the cut
  // starts and takes it away.
  carryTo(player, thorns - Vec2{0, 41}, Bar::kBlades);
  ASSERT_TRUE(copyInHand());
  carryTo(player, thorns - Vec2{0, 39}, Bar::kBlades);
  ASSERT_FALSE(copyInHand());

  // Waving over the target during the cut starts no second one.
  player.moveTo(player.position() + Vec2{0, 30});
  player.wait(4.1);
  // The finger never left the screen, so the scissors return to it for the leaves.
  ASSERT_TRUE(copyInHand());
  EXPECT_FALSE(sight::find("xiujian_hua"));

  carryTo(player, sight::find("jianzhiye_pos"), Bar::kBlades);
  player.wait(4.1);
  // After the second cut nothing comes back to the finger, although it is still down.
  EXPECT_FALSE(copyInHand());
  EXPECT_TRUE(sight::isReady(sight::find("xiujian_hua")));
  player.release();
  player.wait(3);
  ASSERT_TRUE(currentBarTool());
  EXPECT_EQ(currentBarTool()->getTag(), Bar::kWire);
}

TEST_F(Bouquet, ToolsLetGoEarlyComeBackButTheLaidWireDoesNot) {
  for (const int tool : {Bar::kScissors, Bar::kWire}) {
    playUntilTool(tool);
    player.tap(currentBarTool());
    player.wait(2);
    ASSERT_TRUE(currentBarTool());
    EXPECT_EQ(currentBarTool()->getTag(), tool);
  }
  player.playUntil([] { return sight::findOf<HuaDong>() != nullptr; });
  player.wait(2);
  EXPECT_FALSE(currentBarTool());
  player.play();
}

TEST_F(Bouquet, EveryWrappingAndDecorationIsShownAndKept) {
  const auto pictureOn = [](std::string_view name) { return sight::pictureOf(*find(sight::screen(), name)); };
  playUntilList(Kind::Wrappings);
  for (int item = 1; item <= 6; ++item) {
    pickIcon(player, item);
    EXPECT_EQ(pictureOn("baozhuangzhi_qian"), fmt::format("l_3penghua/baozhuangzhi/l_bz_{}.png", item));
  }
  playUntilList(Kind::Decorations);
  // Runs backwards, so that the kept decoration is 1 while the kept wrapping is 6. Storing the
  // first or the highest pick would fail one of the two checks at the end.
  for (int item = 6; item >= 1; --item) {
    pickIcon(player, item);
    EXPECT_EQ(pictureOn("zhuangshi"), fmt::format("l_3penghua/zhuangshi/l_zs_{}.png", item));
  }
  player.play();
  EXPECT_EQ(playThrough().get_gk3_hua_baozhuang(), 6);
  EXPECT_EQ(playThrough().get_gk3_hua_zhuangshi(), 1);
  EXPECT_THAT(takeMissing(), IsEmpty());
}

}  // namespace
}  // namespace sb

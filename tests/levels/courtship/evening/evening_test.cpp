/*
 * Drives scene 6 with simulated touches and checks what happens when play leaves the straight
 * path: a wrong tool, an early release, a cancelled finger, a drop that misses. The fixture opens
 * the level before each of its tests, and its helpers look nodes up anew at every call, so a test
 * can play up to the tool it needs, act, and then compare nodes, bar and sounds. Two further tests
 * skip the fixture and load scene files directly, to check that nodes and timelines fit together.
 */
#include "player/scripts/evening.h"

#include "engine/loader/scene_file.h"
#include "player/level_test.h"
#include "player/moves.h"
#include "shell/layers/effect_layer.h"
#include "shell/view/find.h"

SB_TEST_LEVEL(Evening, 6);

namespace sb {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

class Evening : public testing::Test {
 protected:
  Evening() { game.open(6); }

  static Node* onBeach(std::string_view name) { return sight::find(sight::screen(), name); }
  // Searches below pangxie_root and builds a new list at each call. The lists hold node pointers,
  // so comparing two of them checks both the identity and the order of the crabs.
  static std::vector<Node*> crabs() { return sight::findAll(onBeach("pangxie_root"), "pangxie"); }
  // An empty bar gives an empty string, so a test can expect "no tool" without a null check.
  static std::string currentTool() { return currentBarTool() ? currentBarTool()->getName() : ""; }

  void playUntilTool(std::string_view name) {
    player.playUntil([&] { return currentTool() == name; });
  }
  // Waits without playing on, so the result is the tool that the bar offers by itself.
  std::string waitForTool() {
    player.waitUntil("the bar", currentBarTool);
    return currentTool();
  }
  /// Presses the current tool and lifts it clear of the sand.
  void takeTool() {
    takeBarTool(player);
    player.moveTo({400, 900});
    player.wait(0.6);
  }

  Game game;
  // Must stay below game: members are built in order of declaration, and this one is built from
  // game.
  Player player{game};
};

TEST(EveningArt, TheBlindfoldIsTheInsertsAndTheStandingCoupleFadeByTag) {
  Game game;
  for (const char* file : {"l_csb/1_bj.csb", "l_csb/1.csb"}) {
    const Ref<Node> scene = loadScene(file);
    for (const char* name : {"yanzhao_sy", "yanzhao_daishang"}) EXPECT_EQ(find(scene, name), nullptr) << file;
  }
  const Ref<Node> beach = loadScene("l_csb/1.csb");
  // The tag is part of the search, because the name alone would not tie the node to the number.
  EXPECT_NE(find(beach, "zhan", 561), nullptr);
  EXPECT_NE(find(beach, "zhengchang", 473), nullptr);
  EXPECT_NE(find(beach, "yingzi", 472), nullptr);
}

TEST(EveningArt, EachTimelineThatTheLevelPlaysMovesTheNodeThatItIsPlayedOn) {
  struct Case {
    const char* scene;
    const char* node;  // null for the scene's root
    const char* timeline;
    const char* range;
  };
  const Case cases[] = {
      {"l_csb/1.csb", "pangxie", "l_csb/pangxie_node.csb", "anim_1"},
      {"l_csb/1.csb", "pangxie", "l_csb/pangxie_node.csb", "anim_2"},
      {"l_csb/1.csb", "liushengji_da", "l_csb/liushengji.csb", "start"},
      {"l_csb/1.csb", "liushengji_xiao", "l_csb/liushengji.csb", "bofang"},
      {"l_csb/chanzi_anim.csb", nullptr, "l_csb/chanzi_anim.csb", ""},
  };
  Game game;
  for (const Case& each : cases) {
    Node* scene = sight::stage()->addChild(loadScene(each.scene));
    Node* node = each.node ? find(scene, each.node) : scene;
    ASSERT_NE(node, nullptr) << each.node;
    const std::string before = sight::poseOf(*node);
    // A timeline that does not address this node's children leaves its pose as it was, which the
    // comparison below reports.
    node->run(timeline(each.timeline, {.range = each.range, .loop = true}));
    game.wait(0.25);
    EXPECT_NE(sight::poseOf(*node), before) << each.timeline << " " << each.range;
  }
  EXPECT_THAT(takeMissing(), IsEmpty());
}

TEST_F(Evening, AWrongToolIsRefusedAndACrabThatIsLetGoReturns) {
  playUntilTool("jiazi");
  player.press(onBeach("chanzi"));
  EXPECT_EQ(copyInHand(), nullptr);
  EXPECT_THAT(game.audio().takePlayed(), Contains(EndsWith("unuse.mp3")));
  player.release();

  // Taken before any crab is moved, because the last comparison expects the same nodes in the same
  // order.
  const std::vector<Node*> all = crabs();
  takeTool();
  carryTo(player, all.back(), kTongsTip);
  // The tongs already hold the last crab as they pass over the first, so the count may drop by one
  // and no more.
  carryTo(player, all.front(), kTongsTip);
  EXPECT_THAT(crabs(), SizeIs(all.size() - 1)) << "full tongs take no second crab";
  // The touch is cancelled, not released over a target: the carried crab must rejoin the others
  // and the tongs must return to the bar.
  game.cancelFingers();
  EXPECT_EQ(waitForTool(), "jiazi");
  EXPECT_EQ(crabs(), all);
  player.play();
}

TEST_F(Evening, TheShovelComesOnceWhenTheFingerIsHeldWhileTheLastCrabSettles) {
  playUntilTool("jiazi");
  takeTool();
  // The finger stays down for the whole loop. Each round has to remove a crab from the list, since
  // the loop ends when the list is empty.
  while (!crabs().empty()) {
    carryTo(player, crabs().front(), kTongsTip);
    player.wait(0.6);
    carryTo(player, onBeach("chufa"), kTongsTip);
  }
  player.wait(4);
  // The finger is still down here, yet nothing may hang from it. After the release the bar must
  // offer the shovel.
  EXPECT_EQ(copyInHand(), nullptr);
  player.release();
  EXPECT_EQ(waitForTool(), "chanzi");
  EXPECT_EQ(onBeach("lajitong"), nullptr);
}

TEST_F(Evening, TheBarWaitsForTheSandWhenTheFingerIsLiftedOverAPit) {
  playUntilTool("chanzi");
  // The pit is looked up anew in each round, and the loop ends once none is left. The shovel has
  // to be taken again each time because the finger is lifted over every pit.
  while (const Node* pit = onBeach("kenghou")) {
    ASSERT_EQ(currentTool(), "chanzi");
    takeTool();
    carryTo(player, pit, kShovelTip);
    player.release();
    player.wait(1.5);
    // The bar must still be empty 1.5 seconds after the release. The tool that comes next is
    // checked at the top of the loop, or after it when this was the last pit.
    EXPECT_EQ(currentTool(), "");
    waitForTool();
  }
  EXPECT_EQ(currentTool(), "lazhu");
}

TEST_F(Evening, AToolThatIsLetGoTakesItsHintsAlongAndKeepsItsWork) {
  playUntilTool("lazhu");
  takeTool();
  const std::vector<Node*> candles = sight::findAll(sight::screen(), "candle");
  carryTo(player, candles.front());
  player.release();
  EXPECT_EQ(sight::find("tishiquan_head"), nullptr);
  takeTool();
  EXPECT_TRUE(sight::isReady(candles.front()));
  // Counts the candles for which isReady is false. One hint is expected for each, so with four
  // candles and one of them in place there would be three hints.
  const auto empty = static_cast<std::size_t>(std::ranges::count(candles, false, sight::isReady));
  EXPECT_THAT(sight::findAll(sight::stage(), "tishiquan_head"), SizeIs(empty));
  player.release();

  playUntilTool("dahuoji");
  takeTool();
  // The effect layer must hold as many of these nodes as the screen does, one for each place to
  // light.
  EXPECT_THAT(sight::findAll(EffectLayer::getInstance(), "lazhu_chufa"),
              SizeIs(sight::findAll(sight::screen(), "lazhu_chufa").size()));
  // The couple is invisible while the tool is held and must be ready again once the tool is back
  // in the bar.
  EXPECT_EQ(onBeach("zhengchang")->getOpacity(), 0);
  player.release();
  EXPECT_EQ(waitForTool(), "dahuoji");
  EXPECT_EQ(sight::findPicture("particle_q.plist"), nullptr);
  EXPECT_TRUE(sight::isReady(onBeach("zhengchang")));
  player.play();
}

TEST_F(Evening, TheFinaleKeepsItsOrderAndItsFireworksEndWithTheLevel) {
  for (const std::string_view item : {"yanzhao_sy", "die_sy"}) {
    // Waits for the item and for the moving hand, so that the drag starts when the level is asking
    // for it.
    player.playUntil([&] { return onBeach(item) && sight::find("move_head"); });
    player.wait(1);
    // This point is no valid target, so the item must be on the beach again half a second after
    // the drag.
    player.drag(onBeach(item), {340, 1100});
    player.wait(0.5);
    EXPECT_NE(onBeach(item), nullptr) << item << " comes back after a miss";
  }
  // Two taps in direct succession must not bring the finale forward: two seconds later neither its
  // music nor qiuhun may be there.
  player.tap(onBeach("dongxi"));
  player.tap(onBeach("yanzhao"));
  player.wait(2);
  EXPECT_THAT(game.audio().music(), testing::Not(EndsWith("bg_langman.mp3")));
  EXPECT_EQ(onBeach("qiuhun"), nullptr);

  player.play();
  EXPECT_THAT(game.audio().music(), EndsWith("bg_langman.mp3"));
  // One looping sound is still running when the level has been played out. Leaving must stop it.
  EXPECT_THAT(game.audio().loopingEffects(), SizeIs(1));
  player.goNext();
  EXPECT_THAT(game.audio().loopingEffects(), IsEmpty());
}

}  // namespace
}  // namespace sb

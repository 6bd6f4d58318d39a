/*
 * Plays the dessert level, where a panel offers four tasks in free order and a list of lamps
 * follows once they are done. The scripted player finishes whatever is open, so starting a task
 * also completes the one before it. Tests stop partway to drop things in wrong places, cancel a
 * drag or act during an animation. They then compare the nodes on show with the choices stored for
 * the playthrough.
 */
#include <algorithm>
#include <array>

#include "levels/ceremony/dessert/dessert_view.h"
#include "look/part_pictures.h"
#include "player/level_test.h"
#include "player/moves.h"
#include "player/sight.h"
#include "shell/state/data_manager.h"
#include "shell/view/find.h"

SB_TEST_LEVEL(Dessert, 12);

namespace sb {
namespace {

using enum MUVGAMEDessert_LIST;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kScene = 12;
/// Long enough for a missed copy to fly back and for the bar to return.
constexpr double kSettle = 2;

// The tags come in child order, not sorted, and hidden children are left out. The exact
// comparisons in the tests rely on both.
std::vector<int> shownTags(const Node* group) {
  std::vector<int> tags;
  for (const Ref<Node>& child : group->getChildren()) {
    if (child->isShown()) tags.push_back(child->getTag());
  }
  return tags;
}

class Dessert : public testing::Test {
 protected:
  Dessert() { game.open(kScene); }

  // Plays on until the panel can be used, which finishes a task that is still open, and then lets
  // the bar settle before the tap.
  void startTask(std::string_view button) {
    player.playUntil(isPanelReady);
    player.wait(kSettle);
    tapTool(player, button);
  }

  void playUntilList(MUVGAMEDessert_LIST kind) {
    player.playUntil([kind] { return openListKind() == static_cast<int>(kind); });
  }

  /// Drags an icon to a world point and lets it go.
  void carryIcon(int number, Vec2 point) {
    grabIcon(player, number);
    carryTo(player, point);
    player.release();
    player.wait(kSettle);
  }

  // Looks only below makalong_view, since names such as zhuangshi also occur on the finished
  // tower.
  static Node* inTower(std::string_view name) { return find(sight::find("makalong_view"), name); }
  static Node* layer(int tag) { return find(sight::find("makalong_view"), "ceng", tag); }

  Game game;
  Player player{game};
};

/// The parameter is the task that comes first; between them, each task also comes second, third and last.
class DessertOrder : public Dessert, public testing::WithParamInterface<int> {};

TEST_P(DessertOrder, LampsFollowTheFourthTaskAndTheTableShowsWhatWasMade) {
  std::array tasks{"iconWall_ui", "dangao_ui", "jiuta_ui", "makalong_ui"};
  // Moves the chosen task to the front and keeps the cycle: 1 gives dangao, jiuta, makalong,
  // iconWall.
  std::ranges::rotate(tasks, tasks.begin() + GetParam());
  for (const char* task : tasks) startTask(task);
  playUntilList(Lamps);

  EXPECT_FALSE(isPanelReady());
  EXPECT_EQ(sight::findAll(sight::screen(), "xiangkuang_show").size(), 8u);
  EXPECT_TRUE(sight::find("jiubei_wancheng"));
  const DataManager& made = playThrough();
  EXPECT_EQ(sight::pictureOf(*sight::find(sight::find("dangao_wancheng"), "naiyouhua")),
            fmt::format("l_4/dangao/dangao/l_ny_{}.png", made.get_gk4_dangao_naiyou()));
  Node* tower = sight::find("makelong_wancheng");
  // Layer 2 begins at index 7, after the seven places of layer 1, so its place 3 is index 7 + 2 =
  // 9.
  EXPECT_EQ(sight::pictureOf(*sight::find(tower, "ceng", 2)->getChildByTag(3)),
            macaronPicture(3, made.get_gk4_makalong_zhuangshi_vec()[9]));
  EXPECT_THAT(shownTags(sight::find(tower, "zhuangshi")), ElementsAre(made.get_gk4_makalong_zhuangshi()));

  pickIcon(player, 4);
  player.play();
  EXPECT_EQ(made.get_gk4_dengguang(), 4);
}

// Range leaves out its end, so the parameters are 0 to 3, one for each task.
INSTANTIATE_TEST_SUITE_P(, DessertOrder, testing::Range(0, 4));

TEST_F(Dessert, APhotoFitsOnlyItsOwnFrameAndATaskIsDoneOnce) {
  startTask("iconWall_ui");
  grabIcon(player, 1);
  carryTo(player, find(sight::screen(), "xiangkuang_hide", 4));
  EXPECT_LT(distance(copyInHand()->getWorldPosition(), player.position()), 1) << "it follows the finger";
  player.release();
  player.wait(kSettle);
  EXPECT_FALSE(sight::find("xiangkuang_show"));
  EXPECT_FALSE(sight::find("particle_guide"));

  // The photos are still unhung here, so this call first plays the task to its end and then taps
  // its button again. The panel must stay ready and open no list.
  startTask("iconWall_ui");
  player.wait(kSettle);
  EXPECT_TRUE(isPanelReady());
  EXPECT_EQ(openListKind(), 0);
}

TEST_F(Dessert, GlassesAreStackedInOrderOverSeveralDrags) {
  startTask("jiuta_ui");
  playUntilList(Glass);
  const Node* glasses = sight::find("meijiu_root");
  // A glass dropped at place 20 still appears at place 1, because the stack fills in order
  // whatever the drop point.
  carryIcon(1, glasses->getChildByTag(20)->getWorldPosition());
  EXPECT_THAT(shownTags(glasses), ElementsAre(1));
  EXPECT_FALSE(sight::isReady(glasses->getChildByTag(1)));

  // The drop is over a place already taken, and the glass goes to the next one, 2.
  carryIcon(1, glasses->getChildByTag(1)->getWorldPosition());
  EXPECT_THAT(shownTags(glasses), ElementsAre(1, 2));
  player.playUntil([] { return sight::find("jiubei_wancheng"); });
}

TEST_F(Dessert, ALayerTakesMixedMacaronsAndOffersOkOnlyWhenFull) {
  startTask("makalong_ui");
  player.playUntil([] { return layer(2) && !shownTags(layer(2)).empty(); });
  // Place 6 is the one next to the list.
  const Vec2 cell = layer(2)->getChildByTag(6)->getWorldPosition();
  for (const int macaron : {3, 5}) {
    carryIcon(macaron, cell);
    const std::vector<int> stored = playThrough().get_gk4_makalong_zhuangshi_vec();
    // Indexes 7 to 13 are layer 2, so place 6 is index 12. The second macaron replaces the first
    // there, while the other places keep their 1.
    EXPECT_THAT(std::vector(stored.begin() + 7, stored.begin() + 14), ElementsAre(1, 1, 1, 1, 1, macaron, 1));
    EXPECT_FALSE(inTower("btn_ok")->isVisible());
  }
}

TEST_F(Dessert, ALayerFilledWhileOkIsStillShrinkingGetsItsOk) {
  startTask("makalong_ui");
  player.playUntil([] { return layer(6) && sight::isReady(layer(6)->getChildByTag(1)); });
  // The icon is found before the tap on OK, so that no time is lost between the tap and the drag.
  const Vec2 icon = bringIconIntoView(player, 1)->getWorldPosition();
  player.tap(inTower("btn_ok"));
  player.drag(icon, layer(7)->getChildByTag(1)->getWorldPosition() + Vec2{25, -25}, 2 * Hand::kPace);
  // Guards the premise: the new layer was filled while the button was still busy with the tap for
  // the old one.
  ASSERT_EQ(inTower("btn_ok")->getOpacity(), kBusyOpacity);
  player.wait(kSettle);

  ASSERT_TRUE(sight::isReady(layer(7)->getChildByTag(1)));
  EXPECT_TRUE(sight::isReady(inTower("btn_ok")));
}

TEST_F(Dessert, AMissedOrnamentLeavesTheChosenOneOnTheTower) {
  startTask("makalong_ui");
  playUntilList(Ornaments);
  const Vec2 nowhere = game.window().center();
  // Nothing has been chosen yet, so a miss must leave the tower bare and offer no OK.
  carryIcon(5, nowhere);
  EXPECT_THAT(shownTags(inTower("zhuangshi")), IsEmpty());
  EXPECT_FALSE(inTower("btn_ok")->isVisible());

  pickIcon(player, 3);
  // With 3 already on the tower, a missed 5 must change neither the picture nor the stored choice.
  carryIcon(5, nowhere);
  EXPECT_THAT(shownTags(inTower("zhuangshi")), ElementsAre(3));
  EXPECT_EQ(playThrough().get_gk4_makalong_zhuangshi(), 3);
}

TEST_F(Dessert, TheCakeSurvivesMissesAndTakesTheLastUnlockedItem) {
  startTask("dangao_ui");
  takeBarTool(player);
  const Node* target = sight::find("sesu_chufa_pos");
  // A drop 60 units beside the target is a miss, so the icings must not appear.
  carryTo(player, target->getWorldPosition() + Vec2{60, 0});
  player.release();
  player.wait(kSettle);
  EXPECT_FALSE(sight::find("icon_sesu"));

  takeBarTool(player);
  const Vec2 ring = sight::find("particle_guide")->getWorldPosition();
  carryTo(player, ring);
  player.release();
  player.wait(kSettle);
  // Three taps in a row leave 7 stored: it replaces 3, and 2 does not replace it.
  for (const int icing : {3, 7, 2}) player.tap(sight::find("icon_sesu", icing));
  player.playUntil([] { return sight::find("shuiguo_ui"); });
  EXPECT_EQ(playThrough().get_gk4_dangao_sesu(), 7);

  player.wait(kSettle);
  const Node* places = sight::find("shuiguo_root");
  player.press(sight::find("shuiguo_ui", 1));
  carryTo(player, places->getChildByTag(2));
  // A cancel right over a place must not leave the fruit there; the player then has to be able to
  // finish the cake.
  game.cancelFingers();
  player.wait(kSettle);
  EXPECT_THAT(shownTags(places), IsEmpty());
  player.playUntil([] { return sight::find("dangao_wancheng"); });
}

TEST(DessertWithBanner, TheLampsHangFromTheTopOfTheWindow) {
  // Uses its own game, because the fixture opens one without these options.
  Game game({.options = {.banner = 100}});
  game.open(kScene);
  Player(game).play();
  EXPECT_NEAR(sight::find("dengguang")->getWorldBox().top, game.window().top, 0.5);
}

TEST_F(Dessert, EveryChoiceHasItsPictures) {
  // The cast to a reference throws if another screen is open, which ends the test here.
  auto& level = dynamic_cast<MUVGAMEDessertView&>(*sight::screen());
  DataManager& choices = playThrough();
  for (int item = 1; item <= 8; ++item) {
    // Only the sesu choice goes up to 8; the others stop at 6, so rounds 7 and 8 repeat 6 for
    // them.
    const int ofSix = std::min(item, 6);
    choices.set_gk4_dangao_sesu(item);
    choices.set_gk4_dangao_biaohua(ofSix);
    choices.set_gk4_dangao_naiyou(ofSix);
    choices.set_gk4_dangao_shuiguo(ofSix);
    choices.set_gk4_dengguang(ofSix);
    choices.set_gk4_makalong_zhuangshi_vec(std::vector(50, ofSix));
    // Draws straight from the stored choices, so no task has to be played for each combination.
    level.redrawCake();
    level.addGK4MaKaLong();
    level.addGK4DengGuang(true);
  }
  EXPECT_THAT(takeMissing(), IsEmpty());
}

}  // namespace
}  // namespace sb

/*
 * Plays the wedding, the level where the results of earlier levels come together. Choices are
 * written into the playthrough first and the scene is opened afterwards, so that it is drawn from
 * them. The tests then follow the ceremony through the rings, the kiss, the wine and the bouquet,
 * and check pictures, sounds and what stays in the hall. Several interrupt a step or repeat it too
 * quickly, to show that it happens once and can still be completed.
 */
#include "levels/ceremony/wedding/wedding_tool_bar.h"
#include "player/level_test.h"
#include "player/moves.h"
#include "shell/state/data_manager.h"
#include "shell/view/find.h"

namespace sb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Bar = MUVGAMEJieHunUIView;

constexpr int kWeddingScene = 13;

SB_TEST_LEVEL(Wedding, kWeddingScene);

class Ceremony : public testing::Test {
 protected:
  // Not done in the constructor, because some tests must store choices or visit other scenes
  // first.
  void open() { game_.open(kWeddingScene); }
  void playUntilTool(int tool) {
    player_.playUntil([tool] { return currentBarTool() && currentBarTool()->getTag() == tool; });
  }
  void playUntilToss() {
    player_.playUntil([] { return sight::find("click_head"); });
  }
  /// The picture of a node that is on show.
  static std::string shown(std::string_view below, std::string_view name, std::optional<int> tag = std::nullopt) {
    const Node* node = sight::find(sight::find(below), name, tag);
    // The words for a missing node end like no picture, so a failed match prints something
    // readable.
    return node ? sight::pictureOf(*node) : "not shown";
  }
  // Compares the end of the path, so callers give just the file name.
  long timesPlayed(std::string_view sound) {
    return std::ranges::count_if(game_.audio().takePlayed(), [&](const std::string& s) { return s.ends_with(sound); });
  }

  Game game_;
  Player player_{game_};
};

TEST_F(Ceremony, ShowsWhatThePlayerHasMade) {
  DataManager& made = playThrough();
  // The numbers return in the file names expected below: 7 for sesu gives l_dg2_7.png on layer 2
  // of the cake, and 4 for baozhuang gives l_bz_4.png on the bouquet.
  made.set_gk2_nan_buliao_yanse(3);
  made.setTouFaMUVGAME(5);
  made.setLianYiMUVGAME(1);
  made.set_gk3_hua_baozhuang(4);
  made.set_gk3_hua_zhuangshi(2);
  made.set_gk4_dangao_sesu(7);
  made.set_gk4_dangao_naiyou(4);
  made.set_gk4_dangao_zhuangshi(5);
  made.set_gk4_makalong_zhuangshi(3);
  made.set_gk4_makalong_zhuangshi_vec(std::vector(50, 6));
  made.set_gk4_dengguang(5);
  open();

  playUntilTool(Bar::kKiss);
  EXPECT_THAT(shown("nan", "lifu_chuan"), EndsWith("l_lf_3.png"));
  EXPECT_THAT(shown("nv", "toufa"), EndsWith("l_tf_5.png"));
  EXPECT_TRUE(sight::find("hunsha"));
  EXPECT_THAT(shown("dangao", "ceng_sesu", 2), EndsWith("l_dg2_7.png"));
  EXPECT_THAT(shown("dangao", "naiyouhua"), EndsWith("l_ny_4.png"));
  EXPECT_TRUE(sight::find(sight::find("dangao"), "zhuangshi")->getChildByTag(5)->isShown());
  EXPECT_TRUE(sight::find(sight::find("makoalongta"), "zhuangshi")->getChildByTag(3)->isShown());
  EXPECT_TRUE(sight::findPicture("tanchukuang/1/l_7_6.png"));
  EXPECT_TRUE(sight::findPicture("lamps/garland_5.png"));

  playUntilToss();
  EXPECT_THAT(shown("diuhua_node", "baozhuangzhi_qian"), EndsWith("l_bz_4.png"));
  EXPECT_THAT(shown("diuhua_node", "zhuangshi"), EndsWith("l_zs_2.png"));
  EXPECT_TRUE(sight::find("dengguang"));
  // By the toss the bride has left the screen, while the lamps remain.
  EXPECT_FALSE(sight::find("nv"));
  EXPECT_THAT(takeMissing(), IsEmpty());
}

TEST_F(Ceremony, TheBrideWearsTheGownAndTheFaceThatWereKept) {
  constexpr int kGownScene = 8;
  constexpr int kMakeupScene = 9;
  // Opening the two scenes is enough, with nothing played in them: the wedding then shows
  // face0.png as her face and face1.png as her gown.
  game_.open(kGownScene);
  game_.open(kMakeupScene);
  playThrough().setLianYiMUVGAME(1);
  open();
  EXPECT_THAT(shown("nv", "face"), EndsWith("face0.png"));
  EXPECT_THAT(shown("nv", "hunsha"), EndsWith("face1.png"));
}

// No choice is stored here, so the scene has to fall back on clothes of its own that suit a
// wedding.
TEST_F(Ceremony, DressesTheCoupleForAWeddingWhenItIsTheFirstLevel) {
  open();
  EXPECT_THAT(shown("nv", "yifu_moren"), EndsWith("gown.png"));
  EXPECT_THAT(shown("nan", "gk1_yifu"), testing::HasSubstr("lifu"));
}

TEST_F(Ceremony, EveryRingGoesIntoTheBoxAndOntoTheFinger) {
  open();
  for (const auto& [kind, set] : {std::pair{3, "nv"}, std::pair{2, "nan"}}) {
    player_.playUntil([kind] { return openListKind() == kind; });
    EXPECT_FALSE(sight::find("btn_ok"));
    EXPECT_FALSE(sight::find("dengguang"));
    for (int ring = 1; ring <= 6; ++ring) {
      pickIcon(player_, ring);
      // In the box both sets use the nv pictures; only the ring on the finger differs by set.
      EXPECT_THAT(shown("jiezhi_view", "jiezhi2"), EndsWith(fmt::format("jiezhihe/l_nv_{}.png", ring)));
    }
    // Taken before OK is tapped, as the place where the ring must lie after its flight, to within
    // one unit.
    const Vec2 finger = find(sight::screen(), "jiezhi")->getWorldPosition();
    player_.wait(1);
    player_.tap(sight::find("btn_ok"));
    player_.wait(2.8);
    // Ring 6 was picked last, so it is the one that goes onto the finger.
    EXPECT_THAT(shown("jiezhi_view", "jiezhi"), EndsWith(fmt::format("jiaohuanjiezhi/l_{}_6.png", set)));
    EXPECT_LT(length(sight::find("jiezhi")->getWorldPosition() - finger), 1);
  }
  EXPECT_THAT(takeMissing(), IsEmpty());
}

TEST_F(Ceremony, EachToolComesBackFromAMissOrACancel) {
  // With nothing in her hand there must still be a place for the bouquet.
  playThrough().setShouNaMUVGAME(0);
  open();
  for (const int tool : {Bar::kKiss, Bar::kBottle, Bar::kBouquet}) {
    playUntilTool(tool);
    takeBarTool(player_);
    player_.moveTo({640, 200});
    player_.release();
    player_.waitUntil("the bar", [] { return currentBarTool(); });
    EXPECT_EQ(currentBarTool()->getTag(), tool);
    // The guide is still there after a missed kiss or bottle, but the bouquet has none.
    EXPECT_EQ(sight::find("particle_guide") != nullptr, tool != Bar::kBouquet);
    takeBarTool(player_);
    // The next round or the final play can go on only if the cancelled tool comes back too.
    game_.cancelFingers();
  }
  player_.play();
  EXPECT_THAT(takeMissing(), IsEmpty());
}

TEST_F(Ceremony, AToolCannotBeSnatchedTwiceFromTheLeavingBar) {
  open();
  playUntilTool(Bar::kKiss);
  // Held weakly, so that the test does not itself keep the tool alive once the bar drops it.
  const Weak<Node> kiss = currentBarTool();
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The touches go straight to the game with no wait between them, so the second attempt comes
    // while the bar is still leaving. One kiss sound in the end means that one attempt counted.
    game_.touch(TouchPhase::Began, kiss->getWorldPosition());
    const Vec2 finger = sight::find("xin")->getWorldPosition() + Vec2{35, -35};
    game_.touch(TouchPhase::Moved, finger);
    game_.touch(TouchPhase::Ended, finger);
  }
  player_.wait(3);
  EXPECT_EQ(timesPlayed("qinwen.mp3"), 1);
}

TEST_F(Ceremony, TheWineFillsTheTowerFromTheTopAndStaysInTheHall) {
  open();
  EXPECT_FALSE(sight::find("youjiu_root"));
  playUntilTool(Bar::kBottle);
  takeBarTool(player_);
  carryTo(player_, sight::find("daojiu_pos"), Bar::kBottleMouth);
  // Lists the tiers that are completely filled, from 1 at the top to 4.
  const auto fullTiers = [] {
    const Node* glasses = sight::find("youjiu_root");
    std::vector<int> tiers;
    for (int tier = 1; tier <= 4; ++tier) {
      if (sight::isReady(glasses->getChildByTag(tier))) tiers.push_back(tier);
    }
    return tiers;
  };
  player_.wait(2.5);
  // Two tiers are full after 2.5 seconds and all four after 5.7, while the finger holds the bottle
  // in one place.
  EXPECT_THAT(fullTiers(), ElementsAre(1, 2));
  EXPECT_THAT(game_.audio().loopingEffects(), Contains(EndsWith("daoshui.mp3")));
  player_.wait(3.2);
  EXPECT_THAT(fullTiers(), ElementsAre(1, 2, 3, 4));

  // The finger has been down all along.
  player_.wait(5);
  player_.release();
  playUntilTool(Bar::kBouquet);
  // The pouring sound loops, so it has to be stopped explicitly, even when the finger stays down
  // long after the last tier.
  EXPECT_THAT(game_.audio().loopingEffects(), IsEmpty());
  // The filled tower now hangs below the hall's background, and meijiu_root is gone.
  EXPECT_TRUE(sight::find(sight::find("bg1"), "youjiu_root"));
  EXPECT_FALSE(sight::find("meijiu_root"));
}

TEST_F(Ceremony, OnlyTheFirstTapOnTheBouquetThrowsIt) {
  open();
  playUntilToss();
  player_.wait(0.1);
  const Vec2 bouquet = sight::find("penghua_root")->getWorldPosition();
  // The bouquet can be hit up to about 125 units from its centre: a tap at 126 does nothing, one
  // at 124 throws it.
  player_.tap(bouquet + Vec2{126, 0});
  EXPECT_THAT(game_.audio().loopingEffects(), IsEmpty());
  player_.tap(bouquet + Vec2{124, 0});
  player_.tap(bouquet);
  // Exactly one loop is running, so the third tap has not started another.
  EXPECT_THAT(game_.audio().loopingEffects(), ElementsAre(EndsWith("dakai_xuanzhuan.mp3")));
  player_.wait(5.2);
  EXPECT_THAT(game_.audio().loopingEffects(), IsEmpty());
  // The sound ends first and the level completes a moment later, within the next 0.3 seconds.
  EXPECT_FALSE(sight::isLevelComplete());
  player_.wait(0.3);
  EXPECT_TRUE(sight::isLevelComplete());
}

}  // namespace
}  // namespace sb

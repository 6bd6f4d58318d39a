/*
 * Plays scene 7 from measuring and choosing cloth through chalk, shears, needle and sewing machine
 * to the iron, and disturbs each stage with misses, early releases and cancelled touches. The
 * fixture opens the level, and playUntilTool and playUntilShown bring a test to its stage by
 * playing all that comes before. Many tests then play on to the end, to show that the disturbance
 * has not blocked the level. The art tests check timelines and picture files without playing
 * through the stages.
 */
#include "engine/loader/scene_file.h"
#include "engine/widget/progress_bar.h"
#include "levels/courtship/suit/suit_view.h"
#include "player/level_test.h"
#include "player/moves.h"
#include "shell/state/data_manager.h"

namespace sb {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;

constexpr int kScene = 7;
// Tips are given in fractions of the tool's size, counted from its position. For a tool of 100 by
// 200 at scale 1 this one lies at (-55, 114).
constexpr Vec2 kShearsTip{-0.55f, 0.57f};
constexpr Vec2 kChalkTip{-0.75f, 0.75f};

SB_TEST_LEVEL(Suit, kScene);

class Suit : public testing::Test {
 protected:
  Suit() { game.open(kScene); }

  void playUntilTool(std::string_view name) {
    player.playUntil([&] { return currentBarTool() && currentBarTool()->getName() == name; });
    ASSERT_NE(currentBarTool(), nullptr);
  }
  void playUntilShown(std::string_view name) {
    player.playUntil([&] { return sight::find(name); });
  }
  static Node* points(int figure) {
    // Goes through the figure's tag first, because dian_root must be searched for below that one
    // figure. The outer root must be on the screen, as its pointer is used unchecked.
    return sight::find(sight::find("xuxian_caijian_root")->getChildByTag(figure), "dian_root");
  }
  static Node* swatch(int cloth) { return sight::find("bupi_xuanze", cloth); }
  static int chosenCloth() { return DataManager::getInstance()->get_gk2_nan_buliao_yanse(); }
  static std::string pictureOf(std::string_view name, std::optional<int> tag = std::nullopt) {
    const Node* node = sight::find(name, tag);
    // A node that is not there gives an empty string, so the expectation on the file name fails
    // with a message instead of the test crashing on a null pointer.
    return node ? sight::pictureOf(*node) : "";
  }
  void dropOnMat(int cloth) {
    player.press(swatch(cloth));
    carryTo(player, sight::find("bupidakai_root"));
    player.release();
    player.wait(1);
  }

  Game game;
  Player player{game};
};

TEST(SuitArt, EachTimelineThatTheLevelPlaysMovesTheNodeThatItIsPlayedOn) {
  struct Case {
    // Owns its text, unlike the literals beside it: the paths built with fmt::format below would
    // be gone by the time the cases are run.
    std::string scene;
    const char* node;  // null for the scene's root
    std::string timeline;
    const char* range;
  };
  std::vector<Case> cases{
      {"l_csb/2_nan_zhizuo.csb", "fengrenji_anim_node", "l_csb/fengrenji_anim.csb", "fengren"},
      {"l_csb/gk2_buliao_jiandao_anim.csb", nullptr, "l_csb/gk2_buliao_jiandao_anim.csb", ""},
      {"l_csb/bi_anim.csb", nullptr, "l_csb/bi_anim.csb", ""},
  };
  // Adds three cases for each of the six lines, the cut itself and its two blades. That makes 18
  // on top of the three above.
  for (int line = 1; line <= 6; ++line) {
    const std::string cut = fmt::format("l_csb/caijian_anim_{}.csb", line);
    cases.push_back({cut, nullptr, cut, ""});
    for (const char* blade : {"xia", "shang"}) {
      cases.push_back({cut, blade, fmt::format("l_csb/jiandao_anim_{}.csb", blade), "jiandao_anim"});
    }
  }
  Game game;
  for (const Case& each : cases) {
    Node* scene = sight::stage()->addChild(loadScene(each.scene));
    Node* node = each.node ? find(scene, each.node) : scene;
    ASSERT_NE(node, nullptr) << each.scene << " " << each.node;
    const std::string before = sight::poseOf(*node);
    node->run(timeline(each.timeline, {.range = each.range, .loop = true}));
    game.wait(0.25);
    EXPECT_NE(sight::poseOf(*node), before) << each.timeline << " on " << each.scene;
  }
  EXPECT_THAT(takeMissing(), IsEmpty());
}

TEST_F(Suit, EveryToolSurvivesAWrongPickAnEarlyReleaseAndACancel) {
  for (const char* name : {"pichi_ui", "jiandao_ui", "fenbi_ui", "jiandao2_ui", "zhenxian_ui", "yundou_ui"}) {
    SCOPED_TRACE(name);
    playUntilTool(name);
    // Weak, so that the test does not keep the tool alive itself. The comparison after the cancel
    // demands this same node, not a new one of the same name.
    const Weak<Node> tool = currentBarTool();
    const Vec2 home = tool->getWorldPosition();
    // The wrong pick has to differ from the current tool, so the tool tagged 1 is tested against
    // yundou_ui and every other one against pichi_ui.
    player.press(sight::find(tool->getTag() == 1 ? "yundou_ui" : "pichi_ui"));
    EXPECT_EQ(copyInHand(), nullptr);
    player.release();

    // The early release: the tool is pressed and let go at once, and must still be there to be
    // taken properly on the next line.
    player.tap(tool.get());
    takeBarTool(player);
    game.cancelFingers();
    player.wait(2);
    ASSERT_EQ(currentBarTool(), tool);
    EXPECT_LT(distance(tool->getWorldPosition(), home), 0.1f);
  }
  player.play();
}

TEST_F(Suit, TheBandStaysWhereItIsLeftAndMeasuresOnlyPastItsLength) {
  playUntilShown("move_head");
  Node* tape = sight::find("chizi");
  auto* band = find<ProgressBar>(tape, "chizi_changdu");
  player.press(tape);
  // The copy under the finger must show the band pulled out as far as on the tape that it stands
  // for.
  EXPECT_EQ(find<ProgressBar>(copyInHand(), "chizi_changdu")->getPercent(), band->getPercent());
  carryTo(player, sight::find("celiang_pos", 1));
  player.release();
  player.wait(0.6);

  // Keeps the band's own x and converts the goal from the tape's space to the world, so the pull
  // runs along the tape wherever the tape lies.
  const auto pullTo = [&](float y) { player.drag(band->getWorldPosition(), tape->toWorld({band->getX(), y})); };
  pullTo(-170);
  player.wait(1);
  // At -170 the band stays where it was let go and no notebook appears. The pull to -175 below is
  // enough to measure, so the limit lies between the two.
  EXPECT_NEAR(band->getY(), -170, 0.1f);
  EXPECT_EQ(sight::find("jishiben"), nullptr);

  pullTo(-175);
  player.wait(2.5);
  EXPECT_TRUE(sight::isReady(sight::find("shuzhi_text_root")->getChildByTag(1)));
  // After measuring, the band has gone back to its rolled-up place.
  EXPECT_EQ(band->getY(), -7);
}

TEST_F(Suit, TheLastClothDroppedOnTheMatShowsAtEveryLaterStage) {
  playUntilShown("buliao_view");
  player.wait(3);
  // Drops a swatch on another swatch instead of the mat. That must not count as a choice: the
  // stored cloth stays 0 and no OK button comes up.
  player.drag(swatch(1), swatch(5)->getWorldPosition());
  player.wait(1);
  EXPECT_EQ(chosenCloth(), 0);
  EXPECT_EQ(sight::find(sight::screen(), "btn_ok"), nullptr);

  dropOnMat(3);
  player.press(swatch(6));
  EXPECT_EQ(copyInHand(), nullptr) << "it is locked";
  player.release();
  player.waitUntil("the video", [] { return !sight::isLocked(swatch(6)); });
  player.wait(1);
  // Replaces cloth 3 by cloth 6. In the file names below the first number is the cloth and the
  // second, where there is one, the piece, so l_6_2.png is piece 2 of cloth 6.
  dropOnMat(6);
  EXPECT_THAT(pictureOf("bupidakai", 2), EndsWith("l_6_2.png"));

  playUntilTool("fenbi_ui");
  EXPECT_THAT(pictureOf("buliao", 8), EndsWith("l_6_8.png"));
  playUntilShown("shang");
  EXPECT_THAT(pictureOf("buliao", 3), EndsWith("l_6_3.png"));
  playUntilTool("yundou_ui");
  EXPECT_THAT(pictureOf("yifu_fengren"), EndsWith("xuxian/l_yf_6.png"));
  playUntilShown("yunyifu_wancheng");
  EXPECT_THAT(pictureOf("yunyifu_wancheng"), EndsWith("tanghao/l_yf_6.png"));
  player.play();
  EXPECT_THAT(pictureOf("lifu_chuan"), EndsWith("l_lf_6.png"));
  EXPECT_EQ(sight::find(sight::screen(), "gk1_yifu"), nullptr);
  EXPECT_THAT(game.audio().loopingEffects(), IsEmpty());
}

TEST_F(Suit, EveryClothHasAllItsPictures) {
  for (int cloth = 1; cloth <= 8; ++cloth) {
    for (int part = 1; part <= 3; ++part)
      make<Sprite>(fmt::format("l_2nan/xuanbuliao/bupodakai/l_{}_{}.png", cloth, part));
    for (int part = 1; part <= 8; ++part) {
      make<Sprite>(fmt::format("l_2nan/caijianbuliao/buliao/buliao/l_{}_{}.png", cloth, part));
    }
    for (const char* suit : {"fengyifu/xuxian/l_yf", "yunyifu/tanghao/l_yf", "ren/lifu/l_lf"}) {
      make<Sprite>(fmt::format("l_2nan/{}_{}.png", suit, cloth));
    }
  }
  EXPECT_THAT(takeMissing(), IsEmpty());
}

TEST_F(Suit, TheWordOfAFigureThatIsNotOnTheTableIsSkipped) {
  playUntilTool("pichi_ui");
  auto* level = sight::findOf<MUVGAMEXiFuView>();
  // Makes sure that the figure really is absent; otherwise the callback would take the ordinary
  // path and the test would prove nothing.
  ASSERT_EQ(level->getLineView(1), nullptr);
  level->callback("lianxian1over");
  // The word must have no effect, so the same level is still the current screen.
  EXPECT_EQ(sight::screen(), level);
}

TEST_F(Suit, ChalkLiftedOnTheLastStrokeEndsItsStepWhenTakenAgain) {
  playUntilTool("fenbi_ui");
  const Vec2 home = currentBarTool()->getWorldPosition();
  takeBarTool(player);
  // Completes figures 1 to 5, which leaves the sixth for the touches that are sent by hand.
  for (int figure = 1; figure < 6; ++figure) joinDots(player, points(figure), kChalkTip);
  // One event to a point, so that none follows the closing one.
  for (const int tag : {1, 2, 3, 4, 1}) {
    // The finger has to be where the tool's position belongs, not its tip, so the scaled offset of
    // the tip is taken off each dot.
    const Vec2 offset = copyInHand()->getContentSize().at(kChalkTip) * copyInHand()->getScale();
    game.touch(TouchPhase::Moved, points(6)->getChildByTag(tag)->getWorldPosition() - offset);
  }
  // Cancels straight after the closing event, so the chalk returns to the bar with its last stroke
  // drawn but its step not yet ended.
  game.cancelFingers();
  player.wait(5);
  ASSERT_EQ(currentBarTool(), sight::find("fenbi_ui"));

  // Taking the chalk to the middle of the window must be enough to end the step, with no dot
  // joined again. The next tool then stands in the bar.
  player.drag(currentBarTool(), game.window().center());
  player.wait(5);
  EXPECT_EQ(currentBarTool(), sight::find("jiandao2_ui"));
  EXPECT_LT(distance(sight::find("fenbi_ui")->getWorldPosition(), home), 0.1f);
  player.play();
}

TEST_F(Suit, ShearsHeldThroughEveryCutComeBackUnderTheFinger) {
  playUntilTool("jiandao2_ui");
  takeBarTool(player);
  int figure = 0;
  // The piece that each cut brings, in the order of the figures: figure 1 brings piece 3, figure 2
  // piece 5, and so on to figure 6 with piece 1.
  for (const int piece : {3, 5, 6, 4, 2, 1}) {
    ASSERT_NE(copyInHand(), nullptr);
    EXPECT_EQ(sight::find("buliao", piece), nullptr);
    joinDots(player, points(++figure), kShearsTip);
    // The shears leave the finger after each cut although it is never lifted. The check at the top
    // of the loop demands them back about five seconds later.
    EXPECT_EQ(copyInHand(), nullptr);
    player.moveTo(game.window().center());
    player.wait(5.1);
    // Looks the piece up under its own parent and asks for its visibility directly, instead of
    // searching the whole screen.
    EXPECT_TRUE(findChild(find(sight::screen(), "buliao_caijian_root"), "buliao", piece)->isVisible());
  }
  EXPECT_EQ(sight::find("drop_view"), nullptr);
  player.waitUntil("the needle", [] { return currentBarTool() == sight::find("zhenxian_ui"); });
  player.release();
  player.play();
}

TEST_F(Suit, AMissedNeedleCanBeTriedAgain) {
  playUntilShown("xian");
  const Weak<Node> thread = sight::find("xian");
  const float x = thread->getX();
  // Two misses at different heights, so that the second one also proves that the thread rises
  // again after the first.
  for (const float height : {586.0f, 660.0f}) {
    player.waitUntil("the thread to rise", [&] { return thread->getY() > height; });
    game.audio().takePlayed();
    player.tap(game.window().center());
    // The second tap comes while the first miss is still playing out and must be ignored, which is
    // why the sound may be heard just once.
    player.tap(game.window().center());
    player.wait(1.3);
    EXPECT_THAT(game.audio().takePlayed(), Contains(EndsWith("ao.mp3")).Times(1));
    EXPECT_NEAR(thread->getX(), x, 0.1f);
  }
  player.play();
}

TEST_F(Suit, EachSeamRunsUnderTheNeedleAndIroningKeepsItsProgress) {
  playUntilTool("zhenxian_ui");
  // Where the suit lies before sewing. The seams move it under the needle, and it must be back
  // here when the iron comes.
  const Vec2 home = sight::find("yifu_fengren")->getWorldBox().center();
  const Vec2 needle = sight::find("fengrenji_chufa_node")->getWorldPosition();
  for (int seam = 1; seam <= 4; ++seam) {
    playUntilShown("jiantou_line");
    // The stations are the points along one seam. The first must lie under the needle before the
    // swipe and the last one after it, each to within one unit.
    const auto& stations = sight::find("node_root", seam)->getChildren();
    player.wait(0.1);
    EXPECT_LT(distance(stations.front()->getWorldPosition(), needle), 1) << seam;
    traceSwipePrompt(player);
    player.wait(1.1);
    EXPECT_LT(distance(stations.back()->getWorldPosition(), needle), 1) << seam;
  }
  playUntilTool("yundou_ui");
  EXPECT_LT(distance(sight::find("yifu_fengren")->getWorldBox().center(), home), 1);

  // Irons for a moment and lets go, which leaves the progress part of the way for the second grip
  // below to continue.
  player.drag(currentBarTool(), home);
  const auto* progress = find<ProgressBar>(sight::stage(), "loading");
  const float percent = progress->getPercent();
  EXPECT_GT(percent, 0);
  takeBarTool(player);
  // Taking the iron again must reuse the bar on the stage. A second bar, or a percentage that
  // starts afresh, would mean lost work.
  EXPECT_EQ(sight::findAll(sight::stage(), "jdt_node").size(), 1);
  EXPECT_EQ(progress->getPercent(), percent);
  EXPECT_GT(sight::find("yunyifu_wancheng")->getOpacity(), 0);
}

}  // namespace
}  // namespace sb

/*
 * Tests the gown workshop as a player meets it: where paint lands, when lists and the OK button
 * come and go, and how the tool panel moves. Most tests first call cutGown to get past the choice
 * of bodice and skirt, then lift a tool and carry it over the cloth. Paint is judged by taking
 * pictures of the gown before and after a stroke and comparing them, which also shows whether a
 * second visit starts from clean cloth.
 */
#include <algorithm>

#include "look/gown/fitting.h"
#include "player/level_test.h"

SB_TEST_LEVEL(Gown, sb::kGownScene);

namespace sb {
namespace {

constexpr Vec2 kEmptyWall{60, 700};

/// Paint shows only every few moves.
Image gownAfterLingering(Player& player) {
  // Repeats the finger's present position, so the tool gets its further moves without leaving the
  // spot.
  for (int move = 0; move < 3; ++move) player.game().touch(TouchPhase::Moved, player.position());
  return pictureOf(*sight::find("hunsha"));
}

TEST(Gown, PaintLandsUnderTheDrawnTipOfEachTool) {
  struct Tool {
    // The offset of the tip from the tool's position, as carryTo uses it. The next field describes
    // the same tip as seen in the picture, and the test checks that the two agree.
    const char* name;
    Vec2 tip;
    /// In fractions of the tool's picture.
    Vec2 drawnTip;
    float radius;
  };
  Game game({.options = {.size = {768, 1024}, .banner = 100}});
  Player player(game);
  cutGown(player, 1, 3);

  for (const Tool& tool :
       {Tool{"penqi_ui", kSprayTip, {0.3f, 0.7f}, 50}, {"huabi_ui", {-0.62f, 0.73f}, {0.18f, 0.93f}, 20}}) {
    SCOPED_TRACE(tool.name);
    // From below the hem to a rose of the middle tier, so that the stroke cuts through stitches on every side.
    const Vec2 goal = sight::pointOf(*sight::find("xiayi"), {0.5f, 0.48f});
    liftTool(player, tool.name);
    player.wait(1);
    carryTo(player, goal - Vec2{0, 230}, tool.tip);
    // Taken with the tool already on its way, so that the differences hold just the stroke up to
    // the goal and not the paint laid before it.
    const Image before = gownAfterLingering(player);
    carryTo(player, goal, tool.tip);
    const std::vector<Vec2> paint = differences(before, gownAfterLingering(player));

    const Image picture = *Image::load(sight::pictureOf(*copyInHand()));
    const Vec2 pixel = copyInHand()->getContentSize().at(tool.drawnTip);
    // Rows count from the top while the tip is measured from the bottom. In a picture 200 high a
    // tip at 0.7 is at height 140, so row 62 is read, two below the tip, and must be solid.
    EXPECT_GT(picture.alpha(std::lround(pixel.x), picture.height() - std::lround(pixel.y) + 2), 128);

    const Vec2 tip = sight::pointOf(*copyInHand(), tool.drawnTip);
    // The brush radius in screen units plus 3 for soft edges: a radius of 50 at scale 0.5 reaches
    // 28.
    const float reach = tool.radius * ScreenManager::getScreenNodeScaleX(sight::find("xiayi")) + 3;
    EXPECT_TRUE(std::ranges::any_of(paint, [&](Vec2 point) { return distance(point, tip) < 3; }));
    // No limit is set below the tip, because the stroke came up from there. Paint may not lie
    // farther to the side or above than the brush reaches.
    EXPECT_TRUE(std::ranges::all_of(
        paint, [&](Vec2 point) { return std::abs(point.x - tip.x) < reach && point.y < tip.y + reach; }));
    player.release();
    player.wait(1);
  }
}

TEST(Gown, ASecondVisitStartsFromCleanCloth) {
  Game game;
  Player player(game);
  const auto dabWithBothTools = [&] {
    for (const char* tool : {"penqi_ui", "huabi_ui"}) {
      liftTool(player, tool);
      // Both tools use the same tip offset here. The exact spot does not matter as long as the two
      // visits repeat the same strokes.
      carryTo(player, sight::find("shangyi"), kSprayTip);
      gownAfterLingering(player);
      player.release();
      player.wait(1);
    }
    return pictureOf(*sight::find("hunsha"));
  };
  cutGown(player, 3, 5);
  const Image firstVisit = dabWithBothTools();
  player.play();

  cutGown(player, 3, 5);
  // Identical strokes on identical cloth give identical pictures, so any difference is paint left
  // over from the first visit.
  EXPECT_THAT(differences(firstVisit, dabWithBothTools()), testing::IsEmpty());
}

TEST(Gown, ATapOnTheRoomClosesOnlyAListThatAToolCanOpenAgain) {
  Game game;
  Player player(game);
  const auto survivesATap = [&] {
    // Waits for a list to be open first, since otherwise a closed list could be mistaken for one
    // that the tap has closed.
    player.waitUntil("a list", [] { return openListKind() != 0; });
    player.tap(kEmptyWall);
    player.wait(1);
    return openListKind() != 0;
  };
  game.open(kGownScene);
  for (const char* piece : {"bodice", "skirt"}) {
    EXPECT_TRUE(survivesATap()) << piece;
    // The OK button must not be offered before a piece is picked, and the tap on the wall may not
    // bring it up either.
    EXPECT_FALSE(sight::find("btn_ok")) << piece;
    pickIcon(player, 1);
    player.wait(1);
    player.tap(sight::find("btn_ok"));
    player.wait(1);
  }
  tapTool(player, "penqi_ui");
  player.wait(1);
  tapTool(player, "penqi_ui");
  EXPECT_FALSE(survivesATap());

  // The last OK button goes away with the list, and must come back with it.
  player.playUntil([] { return sight::find("btn_ok"); });
  EXPECT_FALSE(survivesATap());
  player.play();
}

TEST(Gown, ChoosingAColourAndAPatternIsNotYetPainting) {
  Game game;
  Player player(game);
  cutGown(player, 1, 1);
  // Picks from the lists of all four tools without touching the cloth, and spraying alone must not
  // be enough afterwards either.
  for (const char* tool : {"penqi_ui", "huabi_ui", "qunsha_ui", "zhuangshi_ui"}) {
    tapTool(player, tool);
    pickIcon(player, 3);
  }
  sprayAllOver(player);
  EXPECT_FALSE(sight::find("btn_ok"));

  liftTool(player, "huabi_ui");
  carryTo(player, sight::find("xiayi"));
  // The brush is on the skirt but still held. The button is due when the stroke ends with the
  // release.
  EXPECT_FALSE(sight::find("btn_ok"));
  player.release();
  EXPECT_TRUE(sight::find("btn_ok"));
}

TEST(Gown, ThePanelComesBackUpAfterShortAndCancelledStrokes) {
  Game game;
  Player player(game);
  cutGown(player, 1, 1);
  const Node* shelf = sight::find(sight::findType("MUVGAMEHunShaToolView"), "bg");
  const Vec2 rest = shelf->getWorldPosition();

  liftTool(player, "penqi_ui");
  // Lets go at once, so the panel has to turn round while it is still moving down.
  player.release();
  // The spray has flown back, but the panel is still on its way.
  player.wait(0.35);
  player.press(sight::find("huabi_ui"));
  player.moveTo(player.position() + Vec2{0, 200});
  player.wait(1);
  // Halfway through the second stroke the panel must be well out of the way, more than 300 below
  // its rest.
  EXPECT_LT(shelf->getWorldPosition().y, rest.y - 300);
  game.cancelFingers();
  player.wait(1);
  // Returning to the first rest position shows that the interrupted moves have not added up to a
  // lasting shift.
  EXPECT_NEAR(shelf->getWorldPosition().y, rest.y, 0.1f);
  player.play();
}

}  // namespace
}  // namespace sb

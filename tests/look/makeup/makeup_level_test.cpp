/*
 * Plays the makeup level with a simulated finger and compares pictures of the face from before and
 * after. A stroke has a fixed order: tap the tool to open its list, pick an item, lift the tool,
 * carry its tip to the face and put it down. The same strokes are then followed into the dress-up
 * scene, both within one run and across a restart. Other tests watch the OK button and the order
 * of sounds.
 */
#include "look/pixels.h"
#include "player/level_test.h"
#include "player/moves.h"
#include "shell/router/screen_manager.h"
#include "shell/view/reader_manager.h"

SB_TEST_LEVEL(Makeup, 9);

namespace sb {
namespace {

constexpr int kMakeup = 9;
constexpr int kDressUp = 10;

// One brush and how to work it. The tool is what gets tapped and lifted, the canvas is the node
// below the face that takes the paint, and the two names can differ, as for meibi and meimao. The
// tip is an offset from the finger in shares of the tool's floating picture, while the radius is
// in units that still have to be multiplied by the screen scale.
struct Brush {
  const char* tool;
  const char* canvas;
  Vec2 tip;
  float radius;
  /// A place on the face that its third item changes, from the middle of the eyes.
  Vec2 spot;
};

constexpr Brush kLipstick{"kouhong", "kouhong", {-0.72f, 0.72f}, 20, {0, -122}};
constexpr Brush kBlush{"saihong", "saihong", {-0.5f, 0.5f}, 30, {-95, -72}};
constexpr Brush kBrushes[] = {{"yanying", "yanying", {-0.69f, 0.66f}, 15, {85, 36}},
                              {"jiemao", "jiemao", {-0.67f, 0.67f}, 15, {-130, 16}},
                              {"meibi", "meimao", {-0.75f, 0.75f}, 15, {80, 68}},
                              kBlush,
                              kLipstick};
constexpr Vec2 kEraserTip{-0.5f, 0.5f};

// Looked up afresh on each call, since opening a scene replaces the node; there must be a face on
// screen.
Node& face() {
  return *sight::find("face");
}

// The tap comes first because the icons belong to the list that it opens.
void choose(Player& player, std::string_view tool, int item) {
  tapTool(player, tool);
  pickIcon(player, item);
}

void putDown(Player& player) {
  player.release();
  player.wait(1);
}

void paintAllOver(Player& player, const Brush& brush, int item) {
  choose(player, brush.tool, item);
  liftTool(player, brush.tool);
  rub(player, sight::find(&face(), brush.canvas), brush.tip, 10);
  putDown(player);
}

/// Paint shows only every few moves.
Image faceAfterLingering(Player& player) {
  // The finger moves to where it already is, which brings the paint up to date without lengthening
  // the stroke.
  for (int move = 0; move < 3; ++move) player.game().touch(TouchPhase::Moved, player.position());
  return pictureOf(face());
}

/// The point of the floating picture that lies at `tip` from the finger, which must not be an empty one.
Vec2 drawnTip(Vec2 tip) {
  const Node& copy = *copyInHand();
  // Shares count from the lower left corner of the picture, so the tip is added to the anchor: an
  // anchor of {1, 0} and a tip of {-0.72, 0.72} would give {0.28, 0.72}.
  const Vec2 share = copy.getAnchor() + tip;
  const Image picture = *Image::load(sight::pictureOf(copy));
  const Vec2 pixel = copy.getContentSize().at(share);
  // Image rows run down from the top and points run up from the bottom, hence the subtraction from
  // the height. An alpha above 128 means that the tip is more than half opaque.
  EXPECT_GT(picture.alpha(std::lround(pixel.x), picture.height() - std::lround(pixel.y)), 128);
  return sight::pointOf(copy, share);
}

TEST(Makeup, PaintAppearsUnderTheTipOfEachBrushAndTheEraserTakesItOff) {
  Game game({.options = {.size = {768, 1024}, .banner = 100}});
  game.open(kMakeup);
  Player player(game);
  // The reference for every brush in the loop, so each round has to end with the face wiped back
  // to this state.
  const Image bare = pictureOf(face());
  const float scale = ScreenManager::getScreenNodeScaleX(&face());

  for (const Brush& brush : kBrushes) {
    SCOPED_TRACE(brush.tool);
    const Vec2 goal = sight::find("nv")->toWorld(brush.spot);
    choose(player, brush.tool, 3);
    liftTool(player, brush.tool);
    // Straight up from below the chin, so that the stroke is a known one.
    carryTo(player, {goal.x, face().getWorldBox().bottom - 50}, brush.tip);
    carryTo(player, goal, brush.tip);
    const Vec2 tip = drawnTip(brush.tip);
    const std::vector<Vec2> paint = differences(bare, faceAfterLingering(player));
    // The radius in window points with 3 to spare; at a scale of 1 the lipstick's 20 becomes 23.
    const float reach = brush.radius * scale + 3;
    // Some paint must lie within 4 points of the tip. The rest must keep to a column as wide as
    // the brush and end just above the tip, with no lower limit because the stroke came from
    // below.
    EXPECT_TRUE(std::ranges::any_of(paint, [&](Vec2 point) { return length(point - tip) < 4; }));
    EXPECT_TRUE(std::ranges::all_of(
        paint, [&](Vec2 point) { return std::abs(point.x - tip.x) < reach && point.y < tip.y + reach; }));
    putDown(player);

    liftTool(player, "qingchu");
    carryTo(player, goal, kEraserTip);
    const Vec2 puff = drawnTip(kEraserTip);
    // The eraser has only touched one place so far, so only its near surroundings must be bare;
    // the rubbing that follows clears the remainder of the stroke.
    EXPECT_TRUE(std::ranges::none_of(differences(bare, faceAfterLingering(player)),
                                     [&](Vec2 point) { return length(point - puff) < reach / 2; }));
    rub(player, &face(), kEraserTip, 10);
    EXPECT_THAT(differences(bare, faceAfterLingering(player)), testing::IsEmpty());
    putDown(player);
  }
}

// Takes just the game, so that it can be called directly or handed to launchEarlier. The items 3,
// 5 and 1 return as the endings of the picture names in expectPaintedFaceOnTheBride.
void paintFaceAndLeave(Game& game) {
  game.open(kMakeup);
  Player player(game);
  paintAllOver(player, kBlush, 3);
  paintAllOver(player, kLipstick, 5);
  choose(player, "tongkong", 1);
  player.goNext();
}

/// Compares her with a bride who has been given the same pictures directly, at full length and zoomed in.
void expectPaintedFaceOnTheBride(Game& game) {
  // A failed assertion here leaves only this helper, not the test that called it.
  ASSERT_EQ(game.scene(), kDressUp);
  Node& figure = *sight::find("ren");
  const Ref<Node> model = ReaderManager::getNodeFromStudio("figures/bride.csb", ALIGNTYPE::Origin, SCALETYPE::None);
  model->setPosition(figure.getParent()->getWorldPosition());
  model->setScale(ScreenManager::getScreenNodeScaleX(figure.getParent()));
  // The untouched model has to differ from her first, or finding no misfits later would prove
  // nothing.
  EXPECT_GT(countMisfits(pictureOf(face()), pictureOf(*find(model, "face"))), 0) << "she is not bare";

  find<Sprite>(model, "saihong")->setPicture("l_3huazhuang/ren/l_sh_3.png");
  find<Sprite>(model, "kouhong")->setPicture("l_3huazhuang/ren/l_kh_5.png");
  find<Sprite>(model, "tongkong")->setPicture("l_3huazhuang/ren/l_mt_1.png");
  // Both figures are scaled alike, so a face that matches only at its first size is caught at
  // double size.
  for (const float zoom : {1.0f, 2.0f}) {
    figure.setScale(zoom);
    find(model, "ren")->setScale(zoom);
    EXPECT_EQ(countMisfits(pictureOf(face()), pictureOf(*find(model, "face"))), 0) << "at zoom " << zoom;
  }
}

TEST(Makeup, ThePaintedFaceComesBackOnTheBrideButNotAtTheMirror) {
  Game game;
  game.open(kMakeup);
  const Image bare = pictureOf(face());
  paintFaceAndLeave(game);
  expectPaintedFaceOnTheBride(game);

  // The first stroke of a new visit would bring old paint to light, and so would an old choice of colour.
  game.open(kMakeup);
  Player player(game);
  liftTool(player, kLipstick.tool);
  carryTo(player, sight::find(&face(), kLipstick.canvas), kLipstick.tip);
  EXPECT_THAT(differences(bare, faceAfterLingering(player)), testing::IsEmpty());
}

TEST(Makeup, ThePaintedFaceComesBackAfterARestartInAnotherWindow) {
  const TemporaryFolder data;
  // The first launch ends with its process, so the folder is all that links it to the second game.
  // The two windows differ in size and shape, so the kept face must not depend on either.
  launchEarlier({.size = {768, 1024}, .banner = 100, .data = data.path()}, paintFaceAndLeave);
  Game game({.options = {.size = {720, 1600}, .inset = 60, .data = data.path()}});
  game.open(kDressUp);
  expectPaintedFaceOnTheBride(game);
}

TEST(Makeup, EveryItemHasItsPicturesAndTheOkButtonWaitsForTheLastStroke) {
  Game game;
  game.open(kMakeup);
  Player player(game);
  // Runs through items 1 to 8 of a tool and calls `use` after each pick. Tools without a stroke
  // get an empty `use`, as picking is enough to show their pictures.
  const auto tryEveryItem = [&](std::string_view tool, const std::function<void()>& use) {
    tapTool(player, tool);
    for (int item = 1; item <= 8; ++item) {
      pickIcon(player, item);
      use();
    }
  };
  for (const char* tool : {"tongkong", "toufa", "toushi", "erhuan", "xianglian"}) tryEveryItem(tool, [] {});
  for (const Brush& brush : kBrushes) {
    // A stroke that misses the face loads the paint, but does not count.
    tryEveryItem(brush.tool, [&] {
      liftTool(player, brush.tool);
      player.moveTo(player.position() + Vec2{40, 0});
      putDown(player);
      // Opens the list again, because the next round starts by picking an icon from it.
      tapTool(player, brush.tool);
    });
  }
  EXPECT_THAT(takeMissing(), testing::IsEmpty());

  for (const Brush& brush : kBrushes) {
    // Checked before each stroke, the last brush's included, so four finished brushes must not be
    // enough to bring the button.
    EXPECT_EQ(sight::find("btn_ok"), nullptr) << "before " << brush.tool;
    liftTool(player, brush.tool);
    carryTo(player, sight::find(&face(), brush.canvas), brush.tip);
    // The stroke ends by cancellation instead of a release, and has to count all the same.
    game.cancelFingers();
    game.wait(1);
  }
  EXPECT_TRUE(sight::isReady(sight::find("btn_ok")));
}

TEST(Makeup, ABrushOpensItsListBeforeItIsLiftedAndAnAccessoryAfter) {
  Game game;
  game.open(kMakeup);
  Player player(game);
  constexpr std::string_view kLifted = "drop_music.mp3";
  constexpr std::string_view kListMoves = "daojuchuxian.mp3";
  for (const auto& [tool, first, second] :
       {std::tuple{"kouhong", kListMoves, kLifted}, {"toufa", kLifted, kListMoves}}) {
    // Throws away what was heard earlier, so that the list below holds only the sounds of this
    // lift.
    game.audio().takePlayed();
    liftTool(player, tool);
    std::vector<std::string> heard = game.audio().takePlayed();
    // Erasing keeps the order of what remains, and that order is what is being compared.
    std::erase_if(heard, [&](const std::string& sound) { return sound != kLifted && sound != kListMoves; });
    EXPECT_THAT(heard, testing::ElementsAre(first, second)) << tool;
    putDown(player);
  }
}

TEST(Makeup, EverySecondChoiceIsCheeredByTheNextVoice) {
  Game game;
  game.open(kMakeup);
  Player player(game);
  tapTool(player, "yanying");
  std::vector<std::string> voices;
  for (int tap = 0; tap < 8; ++tap) {
    game.audio().takePlayed();
    pickIcon(player, 1);
    // Each tap gets its own entry, which stays empty if no voice is heard. Two voices on one tap
    // would be joined into one string and fail the comparison.
    voices.emplace_back();
    for (const std::string& sound : game.audio().takePlayed()) {
      if (sound.starts_with("Velmora/")) voices.back() += std::filesystem::path(sound).stem();
    }
  }
  // Taps 2, 4 and 6 go through the three voices, and tap 8 starts again with the first.
  EXPECT_THAT(voices, testing::ElementsAre("", "kaixin_nv1", "", "kaixin_nv2", "", "good", "", "kaixin_nv1"));
}

}  // namespace
}  // namespace sb

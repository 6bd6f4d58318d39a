/*
 * Plays the dressing room of scene 10 and compares its pictures pixel by pixel. Lists of items are
 * opened, switched and closed to see when the OK button appears and where the bride ends up. The
 * pixel tests lay one picture over another at the same place and size and count the pixels that
 * disagree, so a correct result is zero. The gown icon is tested with the default gown and with
 * one made in an earlier launch that shares its data folder.
 */
#include "engine/storage/settings.h"
#include "look/pixels.h"
#include "player/level_test.h"
#include "player/moves.h"
#include "shell/router/screen_manager.h"

SB_TEST_LEVEL(DressUp, 10);

namespace sb {
namespace {

constexpr int kGown = 8;
constexpr int kDressUp = 10;
constexpr Vec2 kEmptyWall{60, 700};

TEST(DressUp, EveryItemHasItsPicturesAndTheOkButtonWaitsForTheLastCategory) {
  Game game;
  game.open(kDressUp);
  Player player(game);
  for (const char* tool : {"toufa", "toushi", "erhuan", "xianglian", "shouna", "xiezi", "lianyi"}) {
    EXPECT_EQ(sight::find("btn_ok"), nullptr) << "before " << tool;
    tapTool(player, tool);
    // Goes through all eight items, so the last one picked in each category is number 8. That is
    // the value expected in the settings below.
    for (int item = 1; item <= 8; ++item) pickIcon(player, item);
  }
  EXPECT_NE(sight::find("btn_ok"), nullptr);
  EXPECT_THAT(takeMissing(), testing::IsEmpty());
  EXPECT_EQ(Settings::getInstance().getInt("xie"), 8);

  game.open(kDressUp);
  // Item 1 of the dresses is her own gown, so item 8 shows picture 7. The dress is kept when the
  // scene is opened again, while the posy returns to its first picture.
  EXPECT_EQ(sight::pictureOf(*sight::find("yifu")), "l_3huanzhuang/ren/l_yf_7.png");
  EXPECT_EQ(sight::pictureOf(*sight::find("shouna")), "l_3huanzhuang/ren/l_ph_1.png") << "her posy again";
}

TEST(DressUp, EveryDressCoversTheSlip) {
  Game game;
  // The slip is the only part of her body that is not warm in colour.
  const Image body = *Image::load("figures/bride/body.png");
  // Where the body's top left corner lies in the dress picture. Body pixel (10, 100) meets dress
  // pixel (305, 20), and the loop starts at row 80, which meets the first row of the dress.
  constexpr int kLeft = 295;
  constexpr int kTop = -80;
  for (int number = 1; number <= 7; ++number) {
    const Image dress = *Image::load(fmt::format("l_3huanzhuang/ren/l_yf_{}.png", number));
    int showing = 0;
    for (int row = -kTop; row < body.height(); ++row) {
      for (int x = 0; x < body.width(); ++x) {
        const auto pixel = body.pixel(x, row);
        // Adds one for each opaque pixel at least as blue as it is red, which marks the slip,
        // where the dress is less than half opaque.
        showing += pixel[3] == 255 && pixel[2] >= pixel[0] && dress.alpha(x + kLeft, row + kTop) < 128;
      }
    }
    EXPECT_EQ(showing, 0) << "dress " << number;
  }
}

TEST(DressUp, TheBrideEndsUpInHerPlaceAndAtHerSizeHoweverFastTheTaps) {
  Game game;
  game.open(kDressUp);
  Player player(game);
  tapTool(player, "toushi");
  // Too short for the bride to settle, so closing the list interrupts her move. She must still
  // arrive at the place and size that go with no open list.
  player.wait(0.2);
  player.tap(kEmptyWall);
  player.wait(1);
  EXPECT_EQ(openListKind(), 0);
  EXPECT_NEAR(sight::find("nv")->getX(), 370, 0.1);
  EXPECT_NEAR(sight::find("ren")->getScale().x, 2, 0.01);

  // Switches lists without a pause. The values of the last one must win, whatever the first had
  // started.
  for (const char* tool : {"lianyi", "xiezi"}) tapTool(player, tool);
  player.wait(1);
  EXPECT_NEAR(sight::find("nv")->getX(), 270, 0.1);
  EXPECT_NEAR(sight::find("ren")->getScale().x, 1, 0.01);
}

/// Her own gown, from the bride's node and from its icon, both drawn at the icon's place and size.
void expectHerGownOnItsIcon(Game& game) {
  game.open(kDressUp);
  Player player(game);
  tapTool(player, "lianyi");
  pickIcon(player, 1);
  ListIconView* icon = bringIconIntoView(player, 1);
  const Sprite blank("l_3huanzhuang/ui/l_yf_0.png");
  const Sprite canvas("l_2nv/ren/huawen/l_hw_0.png");

  // Stands in the icon's place. Its scale turns canvas units into icon units: with a blank icon
  // 100 wide, a canvas 400 wide and the icon drawn at scale 1, it is 0.25.
  const auto holder = make<Node>();
  holder->setPosition(sight::pointOf(*icon));
  holder->setScale(ScreenManager::getScreenNodeScaleX(icon) * blank.getContentSize().width /
                   canvas.getContentSize().width);
  // Holds the gown by reference, because removing it from its parent could otherwise destroy it
  // before it is added to the holder.
  const Ref<Node> worn(sight::find("hunsha"));
  worn->removeFromParent();
  holder->addChild(worn)->setScale(worn->getScale() / 1.2f);

  const Image shown = pictureOf(*sight::find(icon, "icon"));
  // Rules out an empty icon first, so that the comparison below has something to compare.
  EXPECT_GT(shown.visibleBounds().height, 60);
  EXPECT_EQ(countMisfits(shown, pictureOf(*worn)), 0);
}

TEST(DressUp, TheGownIconShowsTheDefaultGownUntilOneIsMade) {
  Game game;
  expectHerGownOnItsIcon(game);
}

TEST(DressUp, TheGownIconShowsTheGownOfAnEarlierLaunchInAnotherWindow) {
  // Declared before both launches, so that the folder outlives them and the second finds what the
  // first has saved.
  const TemporaryFolder data;
  launchEarlier({.size = {768, 1024}, .banner = 100, .data = data.path()}, [](Game& game) {
    game.open(kGown);
    Player player(game);
    player.play();
    player.goNext();
  });
  Game game({.options = {.size = {720, 1600}, .inset = 60, .data = data.path()}});
  expectHerGownOnItsIcon(game);
  EXPECT_NE(sight::findPicture("face1.png"), nullptr);
}

}  // namespace
}  // namespace sb

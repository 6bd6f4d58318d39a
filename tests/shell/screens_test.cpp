/*
 * Plays the real map and home screens and their dialogs, with probes standing in for the levels.
 * The first test walks from consent through the home screen to each building, in every layout; the
 * others look at single touches, often with two fingers or at a moment when a tap must not count.
 * Positions of things that will move or vanish are taken beforehand, as a tap on a point needs no
 * node.
 */
#include "engine/storage/settings.h"
#include "player/level_test.h"
#include "shell/shell_game.h"

namespace sb {
namespace {

using enum CURRENTSCENE;

// Buildings and markers share the name "step" and their numbers, so each is looked up under its
// own parent.
Node* building(int number) {
  return sight::find(sight::find("gk"), "step", number);
}

Node* marker(int number) {
  return sight::find(sight::find("shu"), "step", number);
}

using Town = testing::TestWithParam<Options>;

TEST_P(Town, IsReachedFromAFirstStartAndEveryBuildingOpensItsLevel) {
  ShellGame game(GetParam(), false);
  Player player(game);
  player.play();
  game.report("ADSplashActivity", "onSplashClose");
  game.wait(4);
  player.play();
  player.clearTheWay();
  ASSERT_EQ(game.current(), Invitation);

  int number = 0;
  for (const CURRENTSCENE level : {Courtship, Suit, Bouquet, Dessert, Wedding, FinalShow}) {
    game.press("map");
    player.clearTheWay();
    // The figure stands at the building visited last. Before the first visit the number is 0, and
    // it waits at marker 1, where it also stands after building 1.
    EXPECT_EQ(sight::find("ren")->getX(), marker(std::max(number, 1))->getX());
    // The number goes up here, so the lines below mean the building about to be entered, while the
    // check above still meant the previous one.
    const Vec2 before = building(++number)->getWorldPosition();
    game.tap(building(number));
    game.wait(1);
    EXPECT_THAT(building(number)->getWorldPosition(), IsAt(before.x, before.y)) << "the map grows around it";
    game.wait(4);
    ASSERT_EQ(game.current(), level);
  }
  EXPECT_THAT(takeMissing(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Town, testing::ValuesIn(everyLayout()), layoutName);

TEST(MapScreen, ChoosesOnceAndOnlyWhatWasReallyTapped) {
  ShellGame game;
  game.open(Map);
  // Neither of these is a choice: a press that is dragged away before it is lifted, and a tap in
  // the far corner of a building's box.
  Hand(game).drag(sight::pointOf(*building(2)), {5, 5});
  game.tap(sight::pointOf(*building(5), {0.98f, 0.98f}));
  game.wait(2);
  EXPECT_EQ(game.current(), Map);

  const Vec2 point = marker(4)->getWorldPosition();
  // Both fingers go down on marker 4 before either is lifted, so two taps end on it half a second
  // apart. Marker 2 is tapped after that, and the first choice, the fourth building, must still
  // stand.
  for (const int finger : {0, 1}) game.touch(TouchPhase::Began, point, finger);
  for (const int finger : {0, 1}) {
    game.touch(TouchPhase::Ended, point, finger);
    game.wait(0.5);
  }
  game.tap(marker(2));
  game.wait(0.3);
  // One zoom ends at 1.2. A second one begun by the later taps would show in the scale.
  EXPECT_NEAR(dynamic_cast<BaseView&>(*sight::screen()).getUINode()->getScale().x, 1.2, 0.001);
  game.wait(2);
  EXPECT_EQ(game.current(), Dessert);
}

TEST(MapScreen, CloudsComeBackFromTheRight) {
  ShellGame game({.size = {768, 1024}});
  game.open(Map);
  const Node& cloud = *sight::find("yun_root")->getChildren().at(0);
  float last = cloud.getX();
  // `exchange` stores the new position and returns the one from the check before. The clouds drift
  // left, so a position greater than the last means a jump back to the right.
  Hand(game).waitUntil("the cloud wraps round", [&] { return cloud.getX() > std::exchange(last, cloud.getX()); });
  EXPECT_NEAR(cloud.getWorldBox().left, 768, 0.1);
}

TEST(HomeScreen, TheStartButtonWaitsUntilItHasLandedAndStartsOnce) {
  ShellGame game;
  game.request(Home);
  // The curtain, the pause before the title, its hundred frames, and most of the button's drop.
  game.wait(1.5 + 3 + 100 / 60.0 + 2.8);
  // About 8.97 seconds have passed and the button is still dropping, so this tap must do nothing.
  game.tap(sight::find("kaishi"));
  game.wait(2);
  EXPECT_EQ(game.current(), Home);

  const Vec2 button = sight::pointOf(*sight::find("kaishi"));
  // Finger 1 stays down while another finger taps, and is lifted a second later. If that or the
  // last tap started the change over, it would be just half a second old at the check.
  game.touch(TouchPhase::Began, button, 1);
  game.tap(button);
  game.wait(1);
  game.touch(TouchPhase::Ended, button, 1);
  game.tap(button);
  game.wait(0.5);
  EXPECT_EQ(game.current(), Invitation);
}

TEST(HomeScreen, TheServiceButtonsOpenThePhonesPages) {
  ShellGame game({.size = {720, 1600}, .inset = 60});
  game.open(Home);
  game.takeHostCalls();
  const Node* privacy = sight::find("yinsizhengce")->getChildByTag(Options::kEnglish);
  // A press that ends off the button must not open the page, so the list below has a single
  // onYinSiZhengCe.
  Hand(game).drag(sight::pointOf(*privacy), game.window().center());
  game.tap(privacy);
  game.tap(sight::find("common"));
  game.tap(sight::find("fcm"));
  EXPECT_THAT(game.takeHostCalls(), ElementsAre("onYinSiZhengCe", "onCommon", "ShowZfcmJiSuan"));
  // The window is 1600 high with an inset of 60, which leaves 1540 as the highest allowed edge.
  for (const char* name : {"kefu", "fcm"}) EXPECT_LE(sight::find(name)->getWorldBox().top, 1540) << name;
}

TEST(HomeScreen, TheServicePageKeepsItsSwitch) {
  ShellGame game;
  game.open(Home);
  for (const auto& [shown, stored] : {std::pair{"btn_agree", true}, {"btn_disagree", false}}) {
    game.tap(sight::find("kefu"));
    game.wait(0.5);
    game.tap(sight::find(shown));
    // The default is the opposite of the expected value, so a setting that was never stored fails
    // the check.
    EXPECT_EQ(Settings().getBool("isAuthority", !stored), stored);
    game.tap(sight::find("close"));
    game.wait(0.5);
    EXPECT_FALSE(sight::findType("KeFuView"));
  }
}

TEST(HomeScreen, ADialogThatHasBegunToCloseTakesNoMoreTaps) {
  ShellGame game;
  game.open(Home);
  game.tap(sight::find("kefu"));
  game.wait(0.5);
  // The point is taken while the dialog is open, so the tap can land where the button was once the
  // closing has begun.
  const Vec2 agree = sight::pointOf(*sight::find("btn_agree"));
  game.tap(sight::find("close"));
  game.tap(agree);
  EXPECT_FALSE(Settings().getBool("isAuthority"));

  for (int visit = 0; visit < 3; ++visit) game.open(Map);
  ASSERT_TRUE(sight::findType("PingFenView"));
  game.takeHostCalls();
  const Vec2 confirm = sight::pointOf(*sight::find("queren"));
  game.tap(confirm);
  game.tap(confirm);
  game.wait(0.5);
  EXPECT_THAT(game.takeHostCalls(), ElementsAre("onCommon"));
}

TEST(RatingDialog, ComesAtEveryThirdVisitOfTheMapUntilThePlayerSaysYes) {
  ShellGame game;
  std::vector<int> offers;
  // Twelve visits leave room for offers at 9 and 12 too. They must not come, because the player
  // declines at 3 and confirms at 6.
  for (int visit = 1; visit <= 12; ++visit) {
    game.open(Map);
    if (!sight::findType("PingFenView")) continue;
    offers.push_back(visit);
    EXPECT_TRUE(sight::findPicture("w_yingwen_1.png"));
    game.tap(sight::find(visit == 3 ? "quxiao" : "queren"));
    game.wait(0.5);
    EXPECT_FALSE(sight::findType("PingFenView"));
  }
  EXPECT_THAT(offers, ElementsAre(3, 6));
  EXPECT_THAT(game.takeHostCalls(), Contains("onCommon").Times(1));
  EXPECT_TRUE(Settings().getBool("has_pingfen"));
}

}  // namespace
}  // namespace sb

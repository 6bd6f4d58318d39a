/*
 * Plays through the promoted-app panels as a player would and checks what they show, what they ask
 * of the phone and how they share the screen. Each test opens a screen in a `Game`, then a
 * `Shopper` taps, drags and waits on it. Results are read from the node tree and from the recorded
 * host calls. `Weak` handles show when a panel is really gone, since they turn false with the
 * node. Host calls pile up until they are taken, so a test that counts them has to empty the
 * record first, as `callsOnTap` does.
 */
#include <set>

#include "appwall/app_manager.h"
#include "appwall/shopper.h"
#include "engine/core/missing.h"

// The panels, served by the desktop's stand-in.

namespace sb {
namespace {

constexpr int kHome = 2;
constexpr int kMap = 4;
constexpr int kLevel = 6;

TEST(ExitDialog, SuggestsThreeAppsAndQuitsOrCloses) {
  Game game;
  game.open(kMap);
  Shopper player(game);
  const Weak<Node> dialog = player.openExitDialog();
  const std::vector<std::string> names = appsShown(dialog);
  // A set drops repeated names, so three different apps are needed here; one app shown twice would
  // leave only two.
  EXPECT_THAT(std::set(names.begin(), names.end()), SizeIs(3));
  EXPECT_FALSE(sight::find(dialog, "app_loading"));
  EXPECT_THAT(player.callsOnTap(sight::find(dialog, "wan")), ElementsAre(testing::HasSubstr("example.")));
  EXPECT_THAT(player.callsOnTap(sight::find(dialog, "tuichu")), ElementsAre("onExit"));

  player.clearTheWay();
  EXPECT_FALSE(dialog);
  // Opening the dialog again shows that closing the first one left nothing behind that blocks it.
  EXPECT_TRUE(player.openExitDialog());
  EXPECT_THAT(takeMissing(), IsEmpty());
}

TEST(ExitDialog, KeepsTheScreenFromTouchesUntilItStartsToClose) {
  Game game;
  game.open(kMap);
  Shopper player(game);
  Node* dialog = player.openExitDialog();
  // The point is kept as plain coordinates, so that the taps below land on the dialog while it
  // covers the building.
  const Vec2 building = sight::pointOf(*sight::find(sight::find("shu"), "step", 1));
  // A building opens its level 1.5 s after the tap.
  player.tap(building);
  // 2.5 s is longer than the 1.5 s a building needs, so a tap that got through would have raised
  // the curtain by now.
  player.wait(2.5);
  EXPECT_FALSE(sight::isCurtainUp());

  player.tap(sight::find(dialog, "close"));
  // No time passes after the tap on "close": the building must take touches from the start of the
  // closing, not from its end.
  player.tap(building);
  player.waitUntil("the curtain", sight::isCurtainUp, 2.5);
}

TEST(AppWall, ScrollsToItsLastAppAndTellsTapsFromDrags) {
  Game game({.options = {.size = {768, 1024}, .inset = 60}});
  game.open(kMap);
  Shopper player(game);
  Node* wall = player.openWallWith(sight::find("moregames"));
  const AppManager& apps = *AppManager::getInstance();
  const std::vector<Node*> slots = filledSlots(wall);
  ASSERT_THAT(slots, SizeIs(apps.xinApps.size() + apps.huobaoApps.size()));
  for (int cell = 0; cell < apps.huobaoApps.size(); ++cell) {
    // The slots come in the order of the strip and then the grid, so grid cell 0 is the slot right
    // after the last of `xinApps`.
    const Node& slot = *slots[apps.xinApps.size() + cell];
    // The comparison works both ways: a cell in `Bottom_New` must have the badge as its last
    // child, and another cell must not.
    EXPECT_EQ(sight::pictureOf(*slot.getChildren().back()) == "apps/more_new.png",
              std::ranges::count(apps.Bottom_New(), cell) > 0);
  }
  EXPECT_THAT(player.callsOnTap(slots.front()), ElementsAre("onDownApp example.unicorn"));

  const Vec2 middle = sight::pointOf(*slots.front());
  // The limit between a tap and a drag lies between these two: a move of 21 points asks nothing of
  // the phone, one of 19 still counts as a tap.
  player.drag(middle, middle + Vec2(21, 0));
  EXPECT_THAT(game.takeHostCalls(), IsEmpty());
  player.drag(middle, middle + Vec2(19, 0));
  EXPECT_THAT(game.takeHostCalls(), SizeIs(1));

  EXPECT_FALSE(player.reach(slots.back()));
  // Three drags of 900 points each are meant to overshoot the end of the page; the wait then lets
  // it settle before its position is measured.
  for (int push = 0; push < 3; ++push) player.drag(Vec2(384, 50), {384, 950});
  player.wait(1);
  EXPECT_GT(slots.back()->getChildByName("name")->getWorldBox().bottom, 0);
  // At its end the page keeps the strip above the safe area free below it, and a margin.
  EXPECT_NEAR(sight::find(wall, "end")->getWorldPosition().y, 60 + 20, 0.5);
  EXPECT_THAT(player.callsOnTap(slots.back()), ElementsAre("onApp https://apps.example/get?package=example.butterfly"));
  EXPECT_THAT(takeMissing(), IsEmpty());
}

TEST(AppWall, OnlyTheFirstFadesItsAppsInAndALaterOneStartsItsGridLater) {
  Game game;
  game.open(kMap);
  Shopper player(game);
  // The icon is the child at z -1 inside the slot's "kuang" node; a slot without an icon gives
  // null.
  const auto iconOf = [](const Node* slot) {
    for (const Ref<Node>& child : slot->getChildByName("kuang")->getChildren()) {
      if (child->getZ() == -1) return child.get();
    }
    return static_cast<Node*>(nullptr);
  };
  player.tap(sight::find("moregames"));
  const Weak<Node> first = sight::findType("AppView");
  // The first app comes between 0.3 s and 0.6 s after the tap. The look at 0.6 s has to fall
  // within the fade, as it wants an opacity below 255.
  player.wait(0.3);
  EXPECT_THAT(filledSlots(first), IsEmpty());
  player.wait(0.3);
  ASSERT_THAT(filledSlots(first), Not(IsEmpty()));
  EXPECT_LT(iconOf(filledSlots(first).front())->getOpacity(), 255);
  const AppManager& apps = *AppManager::getInstance();
  const std::size_t all = apps.xinApps.size() + apps.huobaoApps.size();
  player.waitUntil("the first wall to fill", [&] { return filledSlots(first).size() == all; });
  player.tap(sight::find(first, "close"));
  player.wait(1);
  // The first wall must be gone, or the search for an "AppView" below could find it instead of the
  // second.
  ASSERT_FALSE(first);

  player.tap(sight::find("moregames"));
  Node* second = sight::findType("AppView");
  const std::vector<Node*> strip = filledSlots(second);
  // Right after the tap the second wall has its strip complete and opaque, while the grid is still
  // empty. The grid begins between 0.25 s and 0.45 s.
  ASSERT_THAT(strip, SizeIs(apps.xinApps.size()));
  for (const Node* slot : strip) EXPECT_EQ(iconOf(slot)->getOpacity(), 255);
  player.wait(0.25);
  EXPECT_THAT(filledSlots(second), SizeIs(strip.size()));
  player.wait(0.2);
  EXPECT_GT(filledSlots(second).size(), strip.size());
}

TEST(Panels, StackAsTheyTakeTouchesAndTheLastToLeaveBringsTheBannerBack) {
  Game game({.options = {.banner = 100}});
  game.open(kLevel);
  Shopper player(game);
  // Drops the calls made while the level opened, so that the banner calls checked below come from
  // the panels.
  game.takeHostCalls();
  const Weak<Node> dialog = player.openExitDialog();
  const Weak<Node> panel = player.openYouMayLike();
  const Vec2 quit = sight::pointOf(*sight::find(dialog, "tuichu"));
  const Weak<Node> wall = player.openWallWith(sight::find(dialog, "more_apps"));
  // The dialog was opened before the panel, yet it is expected after it: the order is that of the
  // stack, not that of opening.
  EXPECT_THAT(sight::findAllOf<SlidingPanel>(), ElementsAre(panel.get(), dialog.get(), wall.get()));
  // The wall now covers the quit button, so this tap must not reach it; the check for "onExit"
  // below would tell.
  player.tap(quit);

  // The second press comes while the wall is still closing and must not go on to the dialog, whose
  // own button is tapped next.
  game.back();
  game.back();
  player.wait(1);
  EXPECT_FALSE(wall);
  player.tap(sight::find(dialog, "close"));
  player.wait(1);
  EXPECT_FALSE(dialog);
  // One panel is still open here, so the banner has been hidden but may not be back yet.
  EXPECT_THAT(game.takeHostCalls(),
              testing::AllOf(Contains("hideBanner"), Not(Contains("showBanner")), Not(Contains("onExit"))));
  player.tap(sight::find(panel, "btn_close"));
  player.wait(1);
  EXPECT_THAT(game.takeHostCalls(), Contains("showBanner"));
}

TEST(YouMayLike, FreezesTheScreenUntilItHasClosed) {
  Game game;
  game.open(kMap);
  Shopper player(game);
  const Weak<Node> panel = player.openYouMayLike();
  EXPECT_THAT(filledSlots(panel), SizeIs(6));
  EXPECT_THAT(player.callsOnTap(filledSlots(panel).back()), ElementsAre(testing::HasSubstr("example.")));

  // Opens the wall from the panel and closes it again. The screen has to stay paused afterwards,
  // because the panel below is still open.
  player.tap(sight::find(player.openWallWith(sight::find(panel, "btn_more")), "close"));
  player.wait(1);
  EXPECT_THAT(sight::findAllOf<SlidingPanel>(), ElementsAre(panel.get()));
  EXPECT_TRUE(sight::screen()->isPaused());
  player.clearTheWay();
  EXPECT_FALSE(panel);
  EXPECT_FALSE(sight::screen()->isPaused());
  EXPECT_THAT(takeMissing(), IsEmpty());
}

TEST(MoreGames, TheHomeButtonPopsOutOneNewAndTwoPopularApps) {
  Game game;
  game.open(kHome);
  Shopper player(game);
  player.wait(4);
  const std::vector<Node*> slots = filledSlots(sight::find("addMoreView"));
  ASSERT_THAT(slots, SizeIs(3));
  const AppManager& apps = *AppManager::getInstance();
  EXPECT_NE(slots[1]->getName(), slots[2]->getName());
  for (const Node* slot : slots) {
    // The first slot must hold an app of `xinApps` and the other two apps of `huobaoApps`; a name
    // from the wrong list is not found and stops the test.
    const APP_TYPE* app = (slot == slots[0] ? apps.xinApps : apps.huobaoApps).findByName(slot->getName());
    ASSERT_TRUE(app);
    // The package ends the call whether the app is downloaded directly or opened by its link, so
    // this check fits both.
    EXPECT_THAT(player.callsOnTap(slot), ElementsAre(testing::EndsWith(app->package)));
  }
  EXPECT_TRUE(player.openWallWith(sight::find("moregames")));
  EXPECT_THAT(takeMissing(), IsEmpty());
}

TEST(MoreGames, TwoFingersOpenOneWall) {
  Game game;
  game.open(kMap);
  // The button bar's button, which has no apps of its own.
  EXPECT_FALSE(sight::find("addMoreView"));
  const Vec2 button = sight::pointOf(*sight::find("moregames"));
  // Both fingers go down before either is lifted, so two taps on the button are under way at once.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    for (const int finger : {0, 1}) game.touch(phase, button, finger);
  }
  EXPECT_THAT(sight::findAllOf<SlidingPanel>(), SizeIs(1));
}

}  // namespace
}  // namespace sb

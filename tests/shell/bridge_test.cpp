/*
 * Tests how the shell and its host talk about banners, full-screen ads and promoted apps. Host
 * events are fed in with report, and the calls made to the host are read back with takeHostCalls.
 * That list is emptied by reading, so some tests read it once just to discard earlier calls.
 */
#include "shell/bridge/sdk_manager.h"
#include "shell/layers/button_layer.h"
#include "shell/layers/main_layer.h"
#include "shell/layers/ui_layer.h"
#include "shell/shell_game.h"
#include "shell/state/data_manager.h"

namespace sb {
namespace {

using enum CURRENTSCENE;

constexpr int kBanner = 90;

// Tells whether the main layer is lifted by the banner's height, and checks on the way that
// background and ad are both there exactly when it is.
bool isBannerLaidOut() {
  const bool lifted = MainLayer::getInstance()->getY() == kBanner;
  EXPECT_EQ(sight::find("banner_bg") && sight::find("__ads"), lifted);
  return lifted;
}

TEST(Banner, ShowsWhileItIsBothLoadedAndWanted) {
  ShellGame game({.banner = kBanner});
  game.open(Map);
  game.report("ADBannerManager", "onBannerSuccess");
  EXPECT_FALSE(isBannerLaidOut());
  EXPECT_THAT(game.takeHostCalls(), Not(Contains("showBanner")));

  game.open(Suit);
  // The success reported on the map does not count here; the banner needs a new one on this
  // screen.
  EXPECT_FALSE(isBannerLaidOut());
  game.report("ADBannerManager", "onBannerSuccess");
  ASSERT_TRUE(isBannerLaidOut());
  EXPECT_EQ(sight::find("banner_bg")->getWorldBox(), (Rect{0, 0, 680, kBanner}));

  ButtonLayer::getInstance()->onSave();
  // Saving puts up a view that hides the banner, and even a new success must not bring it back.
  // Removing that view does, without a further report.
  game.report("ADBannerManager", "onBannerSuccess");
  EXPECT_FALSE(isBannerLaidOut());
  UiLayer::getInstance()->removeHideBannerUI(UiLayer::getInstance()->getChildren().at(0));
  EXPECT_TRUE(isBannerLaidOut());
}

TEST(Banner, OnceClosedStaysAwayUntilTheNextScreen) {
  ShellGame game({.banner = kBanner});
  game.open(Suit);
  game.report("ADBannerManager", "onBannerSuccess");
  game.takeHostCalls();
  game.report("ADBannerManager", "onBannerClose");
  // After the player has closed the banner, asking for it again must neither lay it out nor reach
  // the host.
  SDKManager::getInstance()->showBanner();
  EXPECT_FALSE(isBannerLaidOut());
  EXPECT_THAT(game.takeHostCalls(), IsEmpty());
  game.open(Gown);
  EXPECT_THAT(game.takeHostCalls(), Contains("showBanner"));
}

TEST(FullScreenAds, PlainOnesKeepTheirDistanceAndTheSecondNetworksDoNot) {
  ShellGame game;
  // Opens a screen and joins the names of the full-screen ads it asked for. An empty text means
  // none, and two ads would give a joined name that fails the comparison.
  const auto adOn = [&](CURRENTSCENE scene) {
    game.open(scene);
    std::string ads;
    for (const std::string& call : game.takeHostCalls()) ads += call.ends_with("Interstitial") ? call : "";
    return ads;
  };
  for (const CURRENTSCENE scene : {Invitation, Map, Makeup, FinalShow}) EXPECT_EQ(adOn(scene), "");

  const double start = game.seconds();
  EXPECT_EQ(adOn(Gown), "showInterstitial");
  game.report("ADATInterstialManager", "onInterstitialSuccess");
  EXPECT_EQ(adOn(Suit), "");
  // The second network's ad comes although the plain one has only just been shown.
  EXPECT_EQ(adOn(Dessert), "showATInterstitial");
  // Waits until 34.5 seconds after the start, whatever the steps so far took: if 6 have passed, it
  // waits 28.5.
  game.wait(start + 34.5 - game.seconds());
  EXPECT_EQ(adOn(Dessert), "");
  EXPECT_EQ(adOn(Courtship), "showInterstitial");
}

TEST(PromotedApps, TheInstalledOnesAreKnownBeforeTheListsAreRequested) {
  ShellGame game;
  std::vector<std::vector<std::string>> known;
  // Copies the list at the moment of the request, which proves that it was stored before. Empty
  // parts are dropped, and an empty list still leads to a request.
  hooks().requestAppLists = [&] { known.push_back(playThrough().getAppList()); };
  game.report("APPListManager", "setAppList", "a.b,,c,");
  game.report("APPListManager", "setAppList", "");
  EXPECT_THAT(known, ElementsAre(ElementsAre("a.b", "c"), IsEmpty()));
}

TEST(PromotedApps, OneIsDownloadedOnlyIfItAndThisGameAreRecommended) {
  ShellGame game;
  game.takeHostCalls();
  // Runs all four combinations, with both true first; only that one downloads the package, and the
  // other three open the link.
  for (const bool self : {true, false}) {
    hooks().isSelfRecommended = [self] { return self; };
    for (const bool other : {true, false}) SDKManager::getInstance()->onApp("link", "package", other);
  }
  EXPECT_THAT(game.takeHostCalls(), ElementsAre("onDownApp package", "onApp link", "onApp link", "onApp link"));
}

}  // namespace
}  // namespace sb

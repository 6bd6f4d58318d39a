/*
 * Runs the game against a local web server and checks how it fetches, filters, retries and shows
 * the lists of apps and their icons. `launch` registers the server's answers, starts the game
 * against its address and hands over the installed apps; the test then moves time on with `wait`
 * and reads the request counters, the three feeds or the panels. A launch leads to three list
 * requests, one for each feed, which is why many counts are multiples of three. Options and
 * failure switches have to be set before the launch, because the requests may start with it.
 */
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <future>

#include "appwall/app_manager.h"
#include "appwall/listing.h"
#include "appwall/shopper.h"
#include "engine/net/http_client.h"
#include "engine/render/image_codecs.h"
#include "engine/render/texture_cache.h"
#include "engine/widget/text.h"
#include "host/desktop/loopback_server.h"
#include "shell/bridge/native_callbacks.h"

// The game against a web service that says what each test wants it to.

namespace sb {
namespace {

constexpr int kHome = 2;
constexpr int kMap = 4;
/// What the game takes of an answer.
const std::size_t kLongestAnswer = HttpRequest{}.maxResponseBytes;

/// An opaque icon of the largest size that the service may send.
const std::string& largeIcon() {
  // Encoded on first use and then kept, so that hundreds of requests for it do not each encode it
  // again.
  static const std::string png = [] {
    Image image(512, 512);
    // Filling every byte with 255 sets the alpha too, which makes the icon opaque.
    std::ranges::fill(image.bytes(), 255);
    return *encodePng(image);
  }();
  return png;
}

/// How often the text is in the log.
long timesIn(const std::string& log, std::string_view text) {
  long count = 0;
  // The search goes on one character after each hit, so overlapping hits would count separately.
  for (std::size_t at = log.find(text); at != log.npos; at = log.find(text, at + 1)) ++count;
  return count;
}

/// The most window points that one pixel of an icon below the node is stretched over, across.
float mostPointsPerIconPixel(Node* below) {
  float most = 0;
  // An icon is told by its z of -1 and its empty name, the same rule as in `filledSlots`.
  for (Node* icon : sight::findAllIf(below, [](Node& node) { return node.getZ() == -1 && node.getName().empty(); })) {
    // Measures between the middles of the left and right edges in the window: an icon 100 pixels
    // wide that spans 80 points gives 0.8. Without icons the result stays 0.
    const float across = sight::pointOf(*icon, {1, 0.5f}).x - sight::pointOf(*icon, {0, 0.5f}).x;
    most = std::max(most, across / icon->getContentSize().width);
  }
  return most;
}

// Keeps the server, the game and the player of one test. The server's handlers run outside the
// test's own thread, so the switches and counters they share with it are atomic.
class Service : public testing::Test {
 protected:
  // Runs before the members are destroyed, so handlers held up by `stalls` are released before the
  // server goes away.
  ~Service() override { testOver_.set_value(); }

  /// Every list is `body`, in which "@" stands for the service's address.
  void launch(std::string body, std::string_view installed = "") {
    server_.emplace([&](httplib::Server& server, const std::string& address) {
      // The address is known only once the server exists, so the "@" marks are filled in here,
      // before the handler takes its own copy of the text.
      body = std::regex_replace(body, std::regex("@"), address);
      // A promise gives out its future only once, so a test may call `launch` once. The shared
      // form can be copied along with the handler.
      server.Get("/port/api/appList", [this, body, over = testOver_.get_future().share()](auto& asked, auto& answer) {
        if (stalls) over.wait();
        // This answer returns before the counter, so `listRequests` leaves it out.
        if (noAppsToLeaveFor && asked.get_param_value("type") == "1") return void(answer.body = "{}");
        // The first `failingListRequests` requests get status 503 but still carry the full list,
        // so the game has to go by the status. With 9, the three lists fail three times each.
        if (++listRequests <= failingListRequests) answer.status = 503;
        answer.body = body;
      });
      server.Get("/icon", [this](auto&, auto& answer) {
        if (++iconRequests <= failingIconRequests) answer.status = 503;
        answer.body = *encodePng(Image(8, 8));
      });
      server.Get("/large", [](auto&, auto& answer) { answer.body = largeIcon(); });
      server.Get("/long", [this](auto&, auto& answer) {
        ++longRequests;
        // One byte more than the game accepts.
        answer.body = std::string(kLongestAnswer + 1, 'x');
      });
      server.Get("/huge", [](auto&, auto& answer) { answer.body = *encodePng(Image(2000, 8)); });
      // Forty bytes take in the PNG signature and header, 33 bytes together, but not the whole
      // picture, so the file starts well and then breaks off.
      server.Get("/broken", [](auto&, auto& answer) { answer.body = encodePng(Image(8, 8))->substr(0, 40); });
    });
    launchAgainst(server_->address(), installed);
  }

  void launchAgainst(const std::string& service, std::string_view installed = "") {
    options.service = service;
    // The game is built before the player, who keeps acting on it.
    game.emplace(Game::Setup{.options = options, .manual = true});
    player.emplace(*game);
    deliverNativeCallback("APPListManager", "setAppList", installed);
  }

  /// Answers how many apps the wall had.
  std::size_t openAndCloseEveryPanel() {
    game->open(kMap);
    player->openYouMayLike();
    Node* wall = player->openWallWith(sight::find(player->openExitDialog(), "more_apps"));
    player->wait(5);
    const std::size_t shown = filledSlots(wall).size();
    game->draw();
    EXPECT_THAT(sight::findAllOf<SlidingPanel>(), SizeIs(3));
    player->clearTheWay();
    EXPECT_THAT(sight::findAllOf<SlidingPanel>(), IsEmpty());
    return shown;
  }

  static AppManager& apps() { return *AppManager::getInstance(); }

  /// Those of the game, but for the service.
  Options options;
  std::atomic<bool> stalls = false;
  /// The list of the exit dialog names no app.
  std::atomic<bool> noAppsToLeaveFor = false;
  std::atomic<int> failingListRequests = 0;
  std::atomic<int> listRequests = 0;
  std::atomic<int> failingIconRequests = 0;
  std::atomic<int> iconRequests = 0;
  std::atomic<int> longRequests = 0;
  std::optional<Game> game;
  std::optional<Shopper> player;

 private:
  // Declared before `server_`, so it is destroyed after it, and the handlers never outlive the
  // promise they wait on.
  std::promise<void> testOver_;
  std::optional<LoopbackServer> server_;
};

TEST_F(Service, InstalledAndRepeatedAppsAreLeftOut) {
  constexpr char kSelf[] = "com.orvek.PebbleDanceGrove.Kestrix";
  // Of four entries one remains: two are installed, and the second "other" repeats the first in
  // both name and link.
  launch(listing({entry("mine"), entry(kSelf), entry("other", R"("is_recommend":1,)"), entry("other")}),
         fmt::format("mine,{}", kSelf));
  Node* dialog = player->openExitDialog();
  EXPECT_THAT(appsShown(dialog), ElementsAre("other"));
  // The installed entry that is not recommended forbids direct downloads.
  EXPECT_THAT(player->callsOnTap(filledSlots(dialog).at(0)), ElementsAre("onApp https://x.example/?package=other"));

  // A second report of the installed apps must not fetch the lists again, so the count stays at
  // one request for each of the three.
  deliverNativeCallback("APPListManager", "setAppList");
  player->wait(1);
  EXPECT_EQ(listRequests, 3);
}

TEST_F(Service, AppsOfOneNameInOneListShareOneIcon) {
  // The second twin's own `app_link` comes first and wins, so the two differ in their link and
  // both stay in the list.
  launch(listing({entry("twin"), entry("twin", R"("app_link":"https://x.example/?package=twin2",)")}));
  player->openExitDialog();
  player->wait(3);
  for (const AppFeed* feed : {&apps().tuichuApps, &apps().xinApps, &apps().huobaoApps}) {
    ASSERT_EQ(feed->size(), 2);
    EXPECT_TRUE((*feed)[0].icon);
    EXPECT_EQ((*feed)[0].icon.get(), (*feed)[1].icon.get());
  }
  // One request for each of the three lists, not one for each of the six entries.
  EXPECT_EQ(iconRequests, 3);
}

TEST_F(Service, IconsAreOnlyFetchedInTheBackgroundOnceEveryListHasCome) {
  noAppsToLeaveFor = true;
  launch(listingOf(2));
  game->open(kMap);
  player->wait(3);
  // The exit dialog's answer names no app, and until that list comes no icon is fetched ahead of
  // need.
  EXPECT_EQ(iconRequests, 0);
  player->openWallWith(sight::find("moregames"));
  // The open wall needs its icons now: two apps in each of its two lists make four requests.
  EXPECT_EQ(iconRequests, 4);
}

TEST_F(Service, AFailingListIsTriedAtDoublingPausesAndThenOnceAMinuteUntilItComes) {
  failingListRequests = 1000;
  launch(listingOf(1));
  // The pauses are 1, 2, 4, 8 and 16 s and then 60 s, which puts the tries at these times. Each is
  // checked 0.3 s before and 0.3 s after it is due: around second 1 the count goes from 3 to 6.
  for (int attempts = 1; const double second : {0, 1, 3, 7, 15, 31, 91, 151, 211}) {
    // The wait is worked out from the game's clock, so small errors do not add up over the 211 s.
    player->wait(second - 0.3 - game->seconds());
    EXPECT_EQ(listRequests, 3 * (attempts - 1)) << second;
    player->wait(0.6);
    EXPECT_EQ(listRequests, 3 * attempts++) << second;
  }
  failingListRequests = 0;
  // Nine tries have made 27 requests. The tenth is due at 271 s, within this wait, and brings the
  // count to 30.
  player->wait(61);
  EXPECT_EQ(listRequests, 30);
  EXPECT_EQ(openAndCloseEveryPanel(), 1u + 1u);
}

TEST_F(Service, AListTooLongIsAFinalAnswer) {
  launch(std::string(kLongestAnswer + 1, ' '));
  // Ten minutes would hold many retries; the count of three shows that a too long answer ends the
  // asking.
  player->wait(600);
  EXPECT_EQ(listRequests, 3);
  EXPECT_EQ(openAndCloseEveryPanel(), 0u);
}

TEST_F(Service, AFailingIconIsAGiftBoxAfterHalfAMinuteAndIsTriedUntilItComes) {
  failingIconRequests = 6;
  // Capturing starts before the launch, so that the log holds the first failures too.
  testing::internal::CaptureStderr();
  launch(listingOf(1));
  player->wait(60);
  const Ref<Texture> neutral = TextureCache::getInstance().get("apps/no_icon.png");
  // After the six failures the app gets the neutral picture, so it can be shown while its icon is
  // still missing.
  EXPECT_EQ(apps().tuichuApps[0].icon.get(), neutral.get());
  // Those of the other lists came after it, one at a time.
  EXPECT_EQ(iconRequests, 6 + 2);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(timesIn(log, "http fail: status 503"), 6);
  EXPECT_EQ(timesIn(log, "http png success"), 2);
  EXPECT_THAT(filledSlots(player->openExitDialog()), SizeIs(1));

  // Six failures fit tries at 0, 1, 3, 7, 15 and 31 s, with the next due at 91 s. This wait runs
  // from 60 s to 95 s and so takes in just that one.
  player->wait(35);
  EXPECT_EQ(iconRequests, 6 + 2 + 1);
  for (const AppFeed* feed : {&apps().tuichuApps, &apps().xinApps, &apps().huobaoApps}) {
    EXPECT_NE((*feed)[0].icon.get(), neutral.get());
  }
}

TEST_F(Service, AListKeepsItsFirstAppsThatAreNotInstalled) {
  // The first ten apps are installed. The limit must be applied after they are removed: the list
  // then runs from app10 to the last entry and is exactly full.
  launch(listingOf(kMostAppsInList + 10), "app0,app1,app2,app3,app4,app5,app6,app7,app8,app9");
  player->wait(1);
  for (const AppFeed* feed : {&apps().tuichuApps, &apps().xinApps, &apps().huobaoApps}) {
    ASSERT_EQ(feed->size(), kMostAppsInList);
    EXPECT_EQ((*feed)[0].app_name, "app10");
    EXPECT_EQ((*feed)[kMostAppsInList - 1].app_name, fmt::format("app{}", kMostAppsInList + 9));
  }
}

TEST_F(Service, IconsTakeUnder100MegabytesInTheLargestWindow) {
  options = {.size = {1440, 3200}, .inset = 120};
  launch(listingOf(130, R"("app_image":"@/large",)"));
  player->wait(10);
  // Without this check the limit would also hold if no icon had been loaded.
  ASSERT_TRUE(apps().huobaoApps[0].icon);
  // At four bytes a pixel a 512 by 512 icon takes 1 MiB, so a hundred of them at full size would
  // already reach this limit.
  EXPECT_LT(Texture::totalBytes(), 100u << 20);
}

TEST_F(Service, IconsAreKeptAtTheSizeOfTheLargestPlaceWhereTheyAreDrawn) {
  options = {.size = {1080, 2400}};
  launch(listingOf(130, R"("app_image":"@/large",)"));
  player->wait(10);
  for (const AppFeed* feed : {&apps().tuichuApps, &apps().xinApps, &apps().huobaoApps}) {
    // Each icon has to be in memory before the total means anything.
    for (int index = 0; index < feed->size(); ++index) ASSERT_TRUE((*feed)[index].icon) << index;
  }
  EXPECT_LT(Texture::totalBytes(), 100u << 20);

  // No view stretches a pixel of an icon over more than a pixel of the window, and the exit dialog nearly does.
  const auto unstretched = [](float least) { return testing::AllOf(testing::Gt(least), testing::Le(1)); };
  game->open(kHome);
  player->wait(4);
  // A least value of 0 still demands more than 0, which fails if the view shows no icon.
  EXPECT_THAT(mostPointsPerIconPixel(sight::find("addMoreView")), unstretched(0));
  game->open(kMap);
  EXPECT_THAT(mostPointsPerIconPixel(player->openYouMayLike()), unstretched(0));
  Node* dialog = player->openExitDialog();
  // The exit dialog sets the size to keep: above 0.99 shows that icons are not kept larger than
  // needed, and at most 1 that they are not blurred by stretching.
  EXPECT_THAT(mostPointsPerIconPixel(dialog), unstretched(0.99f));
  Node* wall = player->openWallWith(sight::find(dialog, "more_apps"));
  player->wait(5);
  EXPECT_THAT(mostPointsPerIconPixel(wall), unstretched(0));
}

TEST_F(Service, AnOpenWallFillsWhenTheListsComeLate) {
  // Nine failures are three rounds of the three lists, at 0, 1 and 3 s, so the lists come with the
  // fourth round at 7 s.
  failingListRequests = 9;
  launch(listingOf(9));
  game->open(kMap);
  Node* wall = player->openWallWith(sight::find("moregames"));
  EXPECT_THAT(filledSlots(wall), IsEmpty());
  EXPECT_TRUE(sight::find(wall, "app_loading"));
  player->wait(8);
  // The strip takes only six of the nine apps, while the grid takes all nine.
  EXPECT_THAT(filledSlots(wall), SizeIs(6 + 9));
  EXPECT_FALSE(sight::find(wall, "app_loading"));
}

TEST_F(Service, AWallOfOneShelfDoesNotScroll) {
  // The strip above the safe area makes the page a little taller than the window, but the grid ends above the
  // bottom of the canvas.
  options = {.size = {680, 1024}, .inset = 60};
  launch(listingOf(4));
  game->open(kMap);
  Node* wall = player->openWallWith(sight::find("moregames"));
  ASSERT_THAT(filledSlots(wall), SizeIs(4 + 4));
  const Node* page = sight::find(wall, "scroll_view")->getChildren().front();
  const float top = page->getY();
  // A page that could scroll would follow this drag of 600 points, and might stay there after the
  // second of settling.
  player->drag(Vec2(340, 300), {340, 900});
  player->wait(1);
  EXPECT_EQ(page->getY(), top);
}

TEST_F(Service, AnIconThatCannotBeHadIsNeutralAndHoldsUpNoOther) {
  const auto app = [](std::string_view name, std::string_view icon) {
    return entry(name, fmt::format(R"("app_image":"{}",)", icon));
  };
  testing::internal::CaptureStderr();
  // Only "sound" has a usable icon. The others are too wide, cut short, not on the web, and too
  // long.
  launch(listing({app("huge", "@/huge"), app("broken", "@/broken"), app("sound", "@/icon"),
                  app("local", "file://" SB_RESOURCES_DIR "/kit/close.png"), app("long", "@/long")}));
  Node* dialog = player->openExitDialog();
  player->wait(35);
  EXPECT_THAT(filledSlots(dialog), SizeIs(3));
  const Ref<Texture> neutral = TextureCache::getInstance().get("apps/no_icon.png");
  for (int index = 0; index < 5; ++index) {
    const APP_TYPE& shown = apps().tuichuApps[index];
    ASSERT_TRUE(shown.icon) << shown.app_name;
    EXPECT_EQ(shown.icon.get() == neutral.get(), shown.app_name != "sound") << shown.app_name;
  }
  // An icon too long is asked for once in each list, and logged as a failure alone.
  EXPECT_EQ(longRequests, 3);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(timesIn(log, "http fail: the answer is too long"), 3);
  // In each list "huge", "broken" and "sound" arrive over the network; that two of them cannot be
  // used shows only afterwards.
  EXPECT_EQ(timesIn(log, "http png success"), 3 * 3);
  openAndCloseEveryPanel();
}

TEST_F(Service, AnAppNamedLikeAButtonIsStillAnApp) {
  launch(listing({entry("close"), entry("tuichu"), entry("btn_close")}));
  game->open(kMap);
  // A slot bears its app's name, so a search by name for a button could hit an app instead. Each
  // tap must lead to the app's link and leave the panel open.
  const auto tapEachApp = [&](const Weak<Node>& panel, std::size_t count) {
    ASSERT_THAT(filledSlots(panel), SizeIs(count));
    for (const Node* slot : filledSlots(panel)) {
      EXPECT_THAT(player->callsOnTap(slot), ElementsAre("onApp https://x.example/?package=" + slot->getName()));
    }
    player->wait(1);
    EXPECT_TRUE(panel);
    player->clearTheWay();
  };
  tapEachApp(player->openExitDialog(), 3);
  tapEachApp(player->openYouMayLike(), 3);
  tapEachApp(player->openWallWith(sight::find("moregames")), 6);
}

TEST_F(Service, ALongNameIsCutInItsCaptionOnly) {
  launch(listing({entry("%n{}<b>婚礼蛋糕店")}));
  const Node* slot = filledSlots(player->openYouMayLike()).at(0);
  // The caption keeps ten whole characters, seven ASCII ones and three Chinese ones of three bytes
  // each. The signs that could be read as format or markup come out unchanged.
  EXPECT_EQ(slot->getChildByName<Text>("name")->getString(), "%n{}<b>婚礼蛋");
  EXPECT_THAT(player->callsOnTap(slot), ElementsAre(testing::EndsWith("婚礼蛋糕店")));
}

TEST_F(Service, EveryPanelClosesWhileItStalls) {
  // The list requests now hang until the fixture's destructor releases them, so the panels have to
  // open and close with requests still pending.
  stalls = true;
  launch(listingOf(1));
  EXPECT_EQ(openAndCloseEveryPanel(), 0u);
}

TEST_F(Service, EveryPanelClosesWhenTheServiceIsDown) {
  launchAgainst("http://127.0.0.1:1");
  EXPECT_EQ(openAndCloseEveryPanel(), 0u);
  // A failed connection leaves the list still wanted, unlike an answer that merely names no app.
  EXPECT_FALSE(apps().xinApps.isReceived());
}

/// Answers that name no app are taken as they are: the list is not asked for again.
class Rubbish : public Service, public testing::WithParamInterface<std::string> {};

TEST_P(Rubbish, LeavesEveryPanelEmptyAndClosable) {
  launch(GetParam());
  EXPECT_EQ(openAndCloseEveryPanel(), 0u);
  EXPECT_EQ(listRequests, 3);
}

// Covers JSON that breaks off, nesting deep enough to exhaust a recursive parser, members of the
// wrong type, bytes that are not UTF-8 and a valid list without apps.
INSTANTIATE_TEST_SUITE_P(Service, Rubbish,
                         testing::Values(listingOf(3).substr(0, 150), std::string(100'000, '[') + "{",
                                         R"({"data":{"apps":[[], 7, null, {"app_name":1,"app_link":[]}]}})",
                                         R"({"data":{"apps":{"app_name":"x"}}})", R"({"data":"apps"})",
                                         "\xff\xfe{\"data\"", listing({})));

TEST_F(Service, EveryPanelClosesWhenAllAppsAreInstalled) {
  launch(listingOf(1), "app0");
  EXPECT_EQ(openAndCloseEveryPanel(), 0u);
}

TEST_F(Service, EveryPanelClosesWithThousandsOfBadlyNamedApps) {
  // The names are all alike and not valid UTF-8, but the links differ, so no entry counts as a
  // repeat and the limit on the list's length decides.
  launch(listingOf(2000, "\"app_name\":\"\xff\xc3" + std::string(500, 'w') + "\","));
  EXPECT_EQ(openAndCloseEveryPanel(), 6 + kMostAppsInList);
}

}  // namespace
}  // namespace sb

/*
 * Drives the app's start from the consent dialog to the home screen and checks three traces: which
 * screen is up, which calls reached the host and what was stored. The test plays the phone's part,
 * sending reports and the back key in through the game and taking the host calls out again. A test
 * that needs earlier settings picks the writable folder and stores them before it builds the game
 * on the same folder, because the start already acts on them.
 */
#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "shell/language/language_manager.h"
#include "shell/layers/main_layer.h"
#include "shell/shell_game.h"

namespace sb {
namespace {

TEST(Launch, NothingStartsBeforeThePlayerAgrees) {
  ShellGame game({}, false);
  // A weak handle turns empty when its node is destroyed, so it can show that the dialog was
  // replaced. The single child of the main layer then shows that the new dialog was not stacked on
  // the old.
  const Weak<Node> first = sight::screen();
  game.setInBackground(true);
  game.setInBackground(false);
  EXPECT_FALSE(first) << "coming back brings a fresh dialog";
  EXPECT_EQ(MainLayer::getInstance()->getChildren().size(), 1u);

  // Taking the calls empties the list, so the exact match below sees just the three taps. The back
  // key and the early splash report must add nothing to it.
  game.takeHostCalls();
  game.back();
  game.report("ADSplashActivity", "onSplashClose");
  for (const char* button : {"yinsi_lianjie", "yinsi_ertong_lianjie", "disagree"}) game.tap(sight::find(button));
  game.wait(1);
  EXPECT_THAT(game.takeHostCalls(), ElementsAre("onYinSiZhengCe", "onYinSiZhengCeErTong", "onExit"));
  EXPECT_FALSE(sight::find(kExitDialogName) || game.barButton("set_on"));
  EXPECT_FALSE(Settings().getBool("yinsi_agree"));

  game.tap(sight::find("agree"));
  EXPECT_EQ(sight::typeOf(*sight::screen()), "LogoView");
  EXPECT_FALSE(sight::isCurtainUp());
  EXPECT_TRUE(Settings().getBool("yinsi_agree"));
}

TEST(Launch, TheSplashLeadsFromTheLogoToHomeAndNowhereElse) {
  ShellGame game;
  // Five seconds without a close report must leave the logo up: the splash's end moves the game
  // on, not the time.
  game.wait(5);
  EXPECT_THAT(game.takeHostCalls(), Contains("showSplash").Times(1));
  EXPECT_EQ(game.current(), CURRENTSCENE::Logo);
  EXPECT_EQ(game.audio().music(), "");

  game.report("ADSplashActivity", "onSplashClose");
  game.wait(4);
  EXPECT_EQ(sight::typeOf(*sight::screen()), "HomeView");
  game.open(CURRENTSCENE::Home);
  EXPECT_THAT(game.takeHostCalls(), Contains("onAllInit").Times(1));

  game.open(CURRENTSCENE::Map);
  // A close report that arrives late, long after the logo, must not pull the player off the map.
  game.report("ADSplashActivity", "onSplashClose");
  game.wait(1);
  EXPECT_EQ(game.current(), CURRENTSCENE::Map);
}

TEST(Launch, StoredSettingsHoldOverTheDevice) {
  const TemporaryFolder data;
  Files::getInstance().setWritableFolder(data.path());
  // Stored 13 has to win over the device's 1. The missing getLanguage call shows that the device
  // was not even asked.
  Settings::getInstance().setInt("language", 13);
  Settings::getInstance().setBool("sound_flag", false);
  ShellGame game({.deviceLanguage = 1, .data = data.path()});
  EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LANGUAGE_TYPE::German);
  EXPECT_THAT(game.takeHostCalls(), testing::AllOf(Contains("ChangeLanguage_en"), Not(Contains("getLanguage"))));

  game.open(CURRENTSCENE::Map);
  game.press("set_on");
  EXPECT_TRUE(game.barButton("music_off"));
  // With the sound flag off the music is still started, at volume 0.
  EXPECT_THAT(game.audio().takePlayed(), ElementsAre("sound/bg.mp3"));
  EXPECT_EQ(game.audio().musicVolume(), 0);
}

class DamagedLanguage : public testing::TestWithParam<int> {};

TEST_P(DamagedLanguage, IsAskedOfTheDeviceAsOnAFirstStart) {
  const TemporaryFolder data;
  Files::getInstance().setWritableFolder(data.path());
  Settings::getInstance().setInt("language", GetParam());
  ShellGame game({.deviceLanguage = 9, .data = data.path()});
  EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LANGUAGE_TYPE::French);
  EXPECT_EQ(Settings().getInt("language"), 9);
  game.open(CURRENTSCENE::Home);
  EXPECT_TRUE(sight::find("paopao") && sight::find("yinsizhengce"));
}

// 13 is accepted in the test above, so 14 is the first number past it. Each of these must be
// replaced by the device's 9, in the settings too.
INSTANTIATE_TEST_SUITE_P(, DamagedLanguage, testing::Values(14, 20, -3));

TEST(Launch, IsReportedToTheWebServiceOnce) {
  httplib::Server server;
  std::atomic<int> reports = 0;
  // The handler runs on a server thread, hence the atomic. The comparison adds 1 or 0, so a report
  // with another app_id leaves the count short.
  server.Post("/port/api/setIp", [&](auto& request, auto&) { reports += request.get_param_value("app_id") == "212"; });
  server.set_keep_alive_timeout(1);
  const std::string address = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
  // The thread joins when it is destroyed, which happens before the server goes. `stop` must
  // therefore be called first, or the join would wait for ever.
  const std::jthread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  ShellGame game({.service = address});
  game.setInBackground(true);
  game.setInBackground(false);
  game.frame();
  server.stop();
  EXPECT_EQ(reports, 1);
}

TEST(BackKey, ClosesTheAppWallOrElseOpensOneExitDialog) {
  ShellGame game;
  // Building a ShellGame assigns all the hooks anew, so a test sets its own after that.
  hooks().closeAppWall = [](Node& wall) { wall.removeFromParent(); };
  const auto dialogs = [] { return sight::findAll(sight::stage(), kExitDialogName).size(); };
  addNode(*runningScene(), kAppWallName);
  game.back();
  EXPECT_FALSE(sight::find(kAppWallName));
  EXPECT_EQ(dialogs(), 0u);
  game.back();
  game.back();
  EXPECT_EQ(dialogs(), 1u);
}

}  // namespace
}  // namespace sb

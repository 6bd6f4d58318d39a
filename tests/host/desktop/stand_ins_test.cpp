/*
 * Tests what the desktop host offers in place of a phone's services, and the options it takes from
 * the user's environment. The first group opens scenes in a Game and looks at the nodes named
 * desktop_ that the host puts on the screen. The second sets environment variables and then asks
 * optionsOfThisUser again, which has to read them afresh on each call.
 */
#include <gmock/gmock.h>

#include "engine/core/missing.h"
#include "engine/scene/sprite.h"
#include "engine/storage/files.h"
#include "engine/widget/text.h"
#include "host/desktop/user_environment.h"
#include "player/player.h"
#include "shell/ads/reward_video_manager.h"
#include "shell/bridge/sdk_manager.h"
#include "shell/layers/main_layer.h"

namespace sb {
namespace {

// Gives the text of the notice on the screen, or an empty one when none is shown, so a test can
// check both in the same way.
std::string notice() {
  const Text* words = sight::findOf<Text>(sight::find("desktop_notice"));
  return words ? words->getString() : "";
}

TEST(StandIns, EveryVideoOpensItsLock) {
  Game game;
  game.open(4);
  Player player(game);
  RewardVideoManager* locks = RewardVideoManager::getInstance();
  for (const int tag : {2, 4}) {
    Node* cloth = sight::screen()->addChild(make<Sprite>("kit/ok.png"));
    cloth->setName("bupi_xuanze");
    cloth->setTag(tag);
    cloth->setPosition(game.window().center());
    // Touching the cloth asks for its lock to be opened. The listener belongs to the cloth and
    // captures it as a plain pointer, so the node does not keep itself alive.
    cloth->setTouchListener({.began = [=](const Touch&) { return locks->onClickNodeLock(cloth), true; }});
    locks->addNodeLock(cloth);
    ASSERT_TRUE(sight::isLocked(cloth));

    // Has to see the video through: afterwards the lock is open, the video is gone and the music
    // is back at full volume.
    player.unlock(cloth);
    EXPECT_FALSE(locks->getNodeIsLock(cloth));
    EXPECT_FALSE(sight::find("desktop_video"));
    EXPECT_EQ(game.audio().musicVolume(), 1);
  }
  EXPECT_THAT(takeMissing(), testing::IsEmpty());
}

TEST(StandIns, TheBannerLiftsALevelAndLeavesWithIt) {
  Game game({.options = {.banner = 90}});
  game.open(5);
  EXPECT_EQ(MainLayer::getInstance()->getY(), 90);
  EXPECT_EQ(sight::find("desktop_banner")->getWorldBox(), (Rect{0, 0, 680, 90}));
  // The point at y 80 lies under the banner, which reaches up to 90, so a finger cannot use it for
  // the game.
  EXPECT_FALSE(Hand(game).isFree({340, 80}));

  game.open(4);
  EXPECT_EQ(MainLayer::getInstance()->getY(), 0);
  EXPECT_FALSE(sight::find("desktop_banner"));
}

TEST(StandIns, APhotoGetsANewNameAndANoticeSaysWhere) {
  Game game;
  Host& host = Host::getInstance();
  const std::filesystem::path first = host.ask("getSDPictures").value();
  // With a file now at the first path, the next request must give another one, or a new photo
  // would replace the old.
  ASSERT_TRUE(Files::write(first, "a photo"));
  const std::filesystem::path second = host.ask("getSDPictures").value();
  EXPECT_NE(second, first);
  EXPECT_EQ(second.parent_path(), game.options().pictures);

  host.call("savePrintScreen");
  // The notice names the path that was handed out last.
  EXPECT_THAT(notice(), testing::HasSubstr(second.string()));
  game.wait(5);
  EXPECT_EQ(notice(), "");
}

TEST(UserEnvironment, GivesTheLanguageOfTheLocale) {
  // Both take precedence over LANG and would hide the values tested here.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  // The language is followed by an optional country, encoding or variant, which must be cut off.
  // The code kok starts with the letters of ko but is a language of its own, so it gets 2, as an
  // empty locale does.
  const std::pair<const char*, int> cases[] = {{"zh_CN.UTF-8", 1}, {"th", 12},     {"de_DE@euro", 13},
                                               {"kok_IN", 2},      {"C.UTF-8", 2}, {"", 2}};
  for (const auto& [locale, language] : cases) {
    setenv("LANG", locale, 1);
    EXPECT_EQ(optionsOfThisUser().deviceLanguage, language) << locale;
  }
  setenv("LANG", "de_DE", 1);
  setenv("LC_ALL", "fr_FR", 1);
  // LC_ALL wins over LANG, so French is reported although LANG says German.
  EXPECT_EQ(optionsOfThisUser().deviceLanguage, 9);
}

TEST(UserEnvironment, GivesTheUsersOwnFolders) {
  const TemporaryFolder home;
  setenv("HOME", home.path().c_str(), 1);
  // Without these two, the folders fall back to the usual places below HOME.
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(optionsOfThisUser().data, home / ".local/share/something-blue");
  EXPECT_EQ(optionsOfThisUser().pictures, home / "Pictures");

  setenv("XDG_DATA_HOME", "/elsewhere", 1);
  // The first line is a comment and must be skipped. In the second, $HOME has to be replaced by
  // the home folder, which gives its Bilder folder.
  Files::write(home / ".config/user-dirs.dirs", "# XDG_PICTURES_DIR=\"/no\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  EXPECT_EQ(optionsOfThisUser().data, "/elsewhere/something-blue");
  EXPECT_EQ(optionsOfThisUser().pictures, home / "Bilder");
}

}  // namespace
}  // namespace sb

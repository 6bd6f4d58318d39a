/*
 * Tests where the language comes from, how its texts are read, and the chooser on the home screen.
 * A language is the same number in the device's answer, the stored setting and the tag in the
 * speech bubble, so the tests compare these directly. Reading a setting that was never stored
 * gives 0.
 */
#include "engine/core/missing.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "shell/language/language_manager.h"
#include "shell/shell_game.h"

namespace sb {
namespace {

LanguageManager& languages() {
  return *LanguageManager::getInstance();
}

TEST(Language, AFirstStartTakesAndStoresTheDevices) {
  ShellGame game({.deviceLanguage = 9});
  EXPECT_EQ(languages().getCurrentLanguage(), LANGUAGE_TYPE::French);
  EXPECT_EQ(Settings().getInt("language"), 9);
}

TEST(Language, AnUnknownDeviceLanguageLeavesNoTextBlankAndStoresNothing) {
  ShellGame game({.deviceLanguage = 14});
  // For 14, which is no known language, Chinese serves as the fallback, and the device is asked
  // just once.
  EXPECT_TRUE(languages().isChinese());
  EXPECT_NE(languages().getInfo("0_1"), "");
  EXPECT_EQ(Settings().getInt("language"), 0);
  EXPECT_THAT(game.takeHostCalls(), Contains("getLanguage").Times(1));
}

TEST(Language, BrokenEntriesAreSkippedAndTheFirstOfTwoWins) {
  const TemporaryFolder resources;
  Files::getInstance().setResourceRoot(resources.path());
  // The first entry lacks its text and the second its id, so both are skipped; the last two share
  // an id, and the earlier text is kept.
  ASSERT_TRUE(Files::write(resources / "language/language_yingyu.xml", R"(<plist><array>
      <dict><key>id</key><string>0_1</string></dict>
      <dict><key>info</key><string>nameless</string></dict>
      <dict><key>id</key><string>0_1</string><key>info</key><string>first</string></dict>
      <dict><key>id</key><string>0_1</string><key>info</key><string>second</string></dict>
    </array></plist>)"));
  languages().setCurrentLanguage(LANGUAGE_TYPE::English);
  EXPECT_EQ(languages().getInfo("0_1"), "first");
  EXPECT_EQ(languages().getInfo(""), "");
  // There is no such language, so the English texts must be gone rather than linger.
  languages().setCurrentLanguage(LANGUAGE_TYPE{99});
  EXPECT_EQ(languages().getInfo("0_1"), "");
}

TEST(Language, TheChooserRebuildsTheHomeScreenInEachLanguage) {
  ShellGame game({.deviceLanguage = 5});
  game.open(CURRENTSCENE::Home);
  // Finds the tagged node in the bubble, whose tag is the current language. It is looked up anew
  // each time because the home screen is rebuilt.
  const auto bubble = [] {
    return sight::findAllIf(sight::find("paopao"), [](Node& node) { return node.getTag() > 0; });
  };
  game.tap(bubble().at(0));
  game.tap(sight::find("close"));
  // Closing the chooser without a choice must not start a change of screen.
  EXPECT_FALSE(sight::findType("LanguageView") || sight::isCurtainUp());

  for (int entry = 13; entry >= 0; --entry) {
    // Entry 0 stands for the device's language, here 5; the entries 13 to 1 stand for themselves.
    const int language = entry == 0 ? 5 : entry;
    game.tap(bubble().at(0));
    game.tap(sight::find("language", entry));
    game.wait(3.2);
    ASSERT_THAT(bubble(), ElementsAre(testing::Property(&Node::getTag, language)));
    EXPECT_EQ(Settings().getInt("language"), language);
    // Only language 1 has its own picture and host call; all others share the English ones.
    EXPECT_EQ(sight::pictureOf(*sight::find("fcm")), language == 1 ? "fcm.png" : "fcm_en.png");
    EXPECT_THAT(game.takeHostCalls(), Contains(language == 1 ? "ChangeLanguage_cn" : "ChangeLanguage_en"));
  }
  EXPECT_THAT(takeMissing(), IsEmpty());
}

}  // namespace
}  // namespace sb

/*
 * Tests finding resources, writing files whole, keeping settings and reading property lists. The
 * fixture points the shared Files at a fresh temporary folder for each test, with separate places
 * for resources and for written data. Input that is absent or damaged must give a fallback and
 * leave its name for takeMissing.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/core/missing.h"
#include "engine/storage/files.h"
#include "engine/storage/property_list.h"
#include "engine/storage/settings.h"
#include "support/temporary_folder.h"

namespace sb {
namespace {

using testing::ElementsAre;

class Storage : public testing::Test {
 protected:
  Storage() {
    files.setResourceRoot(folder / "resources");
    files.setWritableFolder(folder / "data");
  }

  void addResource(const std::string& path, std::string_view bytes) {
    Files::write(folder / "resources" / path, bytes);
  }

  TemporaryFolder folder;
  Files& files = Files::getInstance();
};

TEST_F(Storage, LooksInTheRootAndThenAlongTheSearchPaths) {
  files.addSearchPath("common");
  files.addSearchPath("sound");
  // Each file holds its own path, so the text that read returns tells which file was chosen.
  // Writing c/inside also creates a folder c in the root.
  for (const char* path : {"a", "common/a", "common/b", "sound/b", "sound/c", "c/inside"}) addResource(path, path);

  EXPECT_EQ(files.read("a"), "a");
  EXPECT_EQ(files.read("b"), "common/b");
  EXPECT_EQ(files.read("c"), "sound/c") << "a folder of that name is no match";
  EXPECT_EQ(files.read("d"), std::nullopt);
  // An empty name would lead to the root folder itself, which is not a file.
  EXPECT_EQ(files.read(""), std::nullopt);
}

TEST_F(Storage, AWriteThatIsCutShortLeavesTheOldFile) {
  const std::string path = files.writablePath("face.png");
  ASSERT_TRUE(Files::write(path, "old"));
  // Runs only in the child processes that EXPECT_EXIT starts, so the lowered limit does not touch
  // the test itself. Of the 100000 bytes at most 4096 fit in one file.
  const auto writeTooMuch = [&] {
    const rlimit limit{.rlim_cur = 4096, .rlim_max = 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    return Files::write(path, std::string(100'000, 'n'));
  };

  // Going over the limit raises SIGXFSZ, which by default kills the process in the middle of the
  // write.
  EXPECT_EXIT(writeTooMuch(), testing::KilledBySignal(SIGXFSZ), "") << "killed half way";
  // With the signal ignored the write fails instead and returns false, which becomes exit code 0;
  // a claimed success would exit with 1.
  EXPECT_EXIT((std::signal(SIGXFSZ, SIG_IGN), _exit(writeTooMuch())), testing::ExitedWithCode(0), "cannot write")
      << "out of room";
  EXPECT_EQ(files.read(path), "old");
}

TEST_F(Storage, SettingsSurviveARestart) {
  Settings before;
  before.setBool("sound", false);
  before.setInt("language", -12);
  before.setFloat("anchor", 0.123456789f);

  // The first object is still alive here, so its values must have reached the file when they were
  // set, not when it is destroyed.
  const Settings after;
  EXPECT_FALSE(after.getBool("sound", true));
  EXPECT_EQ(after.getInt("language"), -12);
  // Exact equality requires the stored number to keep enough digits; a float may need nine to come
  // back unchanged.
  EXPECT_EQ(after.getFloat("anchor"), 0.123456789f);
  EXPECT_EQ(after.getInt("never set", 7), 7);
}

TEST_F(Storage, DamagedSettingsReadAsAbsentAndCanBeWrittenAgain) {
  Files::write(files.writablePath("settings.xml"), R"(<settings><setting key="language" value="3"/><sett)");
  Settings damaged;
  // The entry for language is complete, but the file breaks off after it, so nothing in it is used
  // and the fallback 1 is returned.
  EXPECT_EQ(damaged.getInt("language", 1), 1);
  EXPECT_THAT(takeMissing(), ElementsAre("settings.xml"));

  damaged.setInt("language", 5);
  EXPECT_EQ(Settings().getInt("language"), 5);
}

TEST_F(Storage, ReadsAPropertyList) {
  addResource("list.xml", R"(<?xml version="1.0"?><!DOCTYPE plist><plist version="1.0"><array><!-- first --><dict>
      <key>info</key><string>Tom &amp; 小美</string> <key>count</key><integer> -3</integer>
      <key>speed</key><real>2.5</real> <key>on</key><true/> <key>huge</key><real>1e300</real>
    </dict></array></plist>)");
  const Value list = loadPropertyList("list.xml");
  ASSERT_EQ(list.items().size(), 1u);
  const Value& entry = list.items()[0];

  EXPECT_EQ(entry["info"].asString(), "Tom & 小美");
  EXPECT_EQ(entry["count"].asFloat(), -3);
  EXPECT_EQ(entry["speed"].asFloat(), 2.5f);
  EXPECT_TRUE(entry["on"].asBool());
  // 1e300 fits no int, so the fallback is given, as it is for a text.
  EXPECT_EQ(entry["huge"].asInt(9), 9);
  EXPECT_EQ(entry["info"].asInt(9), 9);
  // Looking inside an absent entry gives another absent value, so lookups can be chained without
  // checks.
  EXPECT_EQ(entry["absent"]["deeper"].asString("none"), "none");
}

TEST_F(Storage, ABadPropertyListIsHarmless) {
  addResource("cut.xml", "<plist><dict><key>a</key>");
  EXPECT_TRUE(loadPropertyList("cut.xml").isNull());
  EXPECT_TRUE(loadPropertyList("absent.xml").isNull());
  EXPECT_THAT(takeMissing(), ElementsAre("cut.xml", "absent.xml"));

  std::string opening, closing;
  // Parsing or destroying this with one nested call per level could exhaust the stack at 200000
  // levels.
  for (int depth = 0; depth < 200'000; ++depth) opening += "<array>", closing += "</array>";
  EXPECT_TRUE(parsePropertyList("<plist>" + opening + closing + "</plist>").isArray());
}

}  // namespace
}  // namespace sb

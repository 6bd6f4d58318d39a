// The two programs, run as a user runs them.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <rapidjson/document.h>
#include <sys/wait.h>

#include <functional>
#include <sstream>

#include "appwall/listing.h"
#include "engine/render/image.h"
#include "engine/render/image_codecs.h"
#include "engine/storage/files.h"
#include "host/desktop/loopback_server.h"
#include "support/temporary_folder.h"

namespace sb {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Answers = std::vector<rapidjson::Document>;

std::vector<std::string> texts(const rapidjson::Value& array) {
  std::vector<std::string> all;
  for (const rapidjson::Value& text : array.GetArray()) all.emplace_back(text.GetString());
  return all;
}

// Searches depth first, a node before its children, and returns null when nothing matches. Every
// node must have a children array, even an empty one. The result points into the document, so the
// answers it came from must outlive it.
const rapidjson::Value* findNodeIf(const rapidjson::Value& node,
                                   const std::function<bool(const rapidjson::Value&)>& isSought) {
  if (isSought(node)) return &node;
  for (const rapidjson::Value& child : node["children"].GetArray()) {
    if (const rapidjson::Value* found = findNodeIf(child, isSought)) return found;
  }
  return nullptr;
}

// Each node visited must have the key, since RapidJSON does not allow reading an absent member
// this way.
const rapidjson::Value* findNode(const rapidjson::Value& node, const char* key, const char* value) {
  return findNodeIf(node, [&](const rapidjson::Value& each) { return each[key] == value; });
}

class Programs : public testing::Test {
 protected:
  // In the temporary folder; answers the exit code.
  int run(const std::string& command, std::string_view input = {}) {
    // The input becomes a file named "in" in the folder. Some tests use that name as a path where
    // no folder can be made.
    Files::write(folder / "in", input);
    const int status = std::system(
        fmt::format("cd '{}' && PATH='{}':$PATH {} <in >out 2>err", folder.path().c_str(), SB_PROGRAMS_DIR, command)
            .c_str());
    // A status that is not a normal exit gives -1, which passes neither as success nor as an
    // orderly refusal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // An absent file reads as empty text, so the check that follows fails instead of the reading.
  std::string read(const char* file) const { return Files::getInstance().read((folder / file).c_str()).value_or(""); }

  // Runs the driver once with one command per line and expects one line of JSON for each, so the
  // answer at an index belongs to the command at that index. expectOk applies to every command of
  // the run. The driver itself must exit with 0 even when it refuses commands.
  Answers drive(const std::string& options, const std::vector<std::string>& commands, bool expectOk = true) {
    std::string input;
    for (const std::string& command : commands) input += command + "\n";
    EXPECT_EQ(run("drive " + options, input), 0) << read("err");
    Answers answers;
    std::istringstream lines(read("out"));
    for (std::string line; std::getline(lines, line);) {
      // As strictly as any reader of JSON may read it.
      const rapidjson::Document& answer =
          answers.emplace_back().Parse<rapidjson::kParseValidateEncodingFlag>(line.c_str());
      EXPECT_FALSE(answer.HasParseError()) << commands.at(answers.size() - 1) << ": byte " << answer.GetErrorOffset();
      // Without a parsed object there are no members to look at.
      if (answer.HasParseError()) continue;
      EXPECT_EQ(answer["ok"].GetBool(), expectOk) << commands.at(answers.size() - 1) << ": " << line;
      EXPECT_EQ(answer.HasMember("error"), !expectOk);
    }
    EXPECT_EQ(answers.size(), commands.size());
    return answers;
  }

  TemporaryFolder folder;
};

TEST_F(Programs, ABadStartGivesOneLineAndFails) {
  std::filesystem::create_directories(folder / "alone/bin");
  // Copies the program alone, without what normally lies around it, for the case that expects a
  // complaint about resources.
  std::filesystem::copy(SB_PROGRAMS_DIR "/something-blue", folder / "alone/bin");
  const std::pair<const char*, const char*> cases[] = {
      {"something-blue --size 680", "--size"},
      {"something-blue --size 0x1210", "--size"},
      {"something-blue --inset 700 --banner 600", "no room"},
      {"something-blue --service file:///etc", "--service"},
      {"something-blue --colour", "--colour"},
      {"something-blue --data in/inside", "data folder"},
      {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER something-blue", "display"},
      {"alone/bin/something-blue", "resources"},
      {"drive --seed many", "--seed"},
  };
  for (const auto& [command, reason] : cases) {
    // The data folder is moved into the temporary one, away from the user's own. Leak reports are
    // switched off because they would add lines to the error output, which must hold exactly one.
    // If the time runs out, timeout also exits above 0, but the check of the reason then fails.
    EXPECT_GT(run(fmt::format("XDG_DATA_HOME=$PWD ASAN_OPTIONS=detect_leaks=0 timeout 60 {}", command)), 0) << command;
    EXPECT_THAT(read("err"), HasSubstr(reason)) << command;
    EXPECT_EQ(std::ranges::count(read("err"), '\n'), 1) << command << ": " << read("err");
  }
}

TEST_F(Programs, TheDriverPlaysFromConsentPastHomeAndTheConsentIsKept) {
  // The answers are counted from 0: the first play leads to scene 2 and the second, at index 4,
  // from there to scene 3. The name of the shot contains a space, so the rest of the line has to
  // be taken as one name.
  const Answers first = drive("--data kept --size 720x1600 --inset 60 --film film",
                              {"play", "wait 6", "stats", "shot home page.png", "play", "stats", "log"});
  EXPECT_EQ(first[2]["scene"].GetInt(), 2);
  EXPECT_EQ(first[5]["scene"].GetInt(), 3);
  EXPECT_GT(first[5]["draw_calls"].GetInt(), 0);
  EXPECT_THAT(texts(first[6]["host"]), testing::IsSupersetOf({"getLanguage", "showSplash", "onAllInit"}));
  EXPECT_THAT(texts(first[6]["sounds"]), Contains("sound/bg.mp3"));
  EXPECT_THAT(texts(first[6]["missing"]), IsEmpty());
  EXPECT_EQ(Image::decode(read("home page.png")).value().height(), 1600);
  EXPECT_TRUE(Image::decode(read("film/002-scene2-home.png")));

  // A new process with the same data folder is already in scene 1 at its first command, without a
  // play before it.
  EXPECT_EQ(drive("--data kept", {"stats"})[0]["scene"].GetInt(), 1);
}

TEST_F(Programs, TheDriversTouchesLandWhereItsTreeSays) {
  const Answers look = drive("", {"wait 1", "tree"});
  ASSERT_TRUE(findNode(look[1]["root"], "type", "YinSiView"));
  // The position is taken from one run and used in the next, which works because both runs start
  // alike and wait equally long.
  const rapidjson::Value& at = (*findNode(look[1]["root"], "name", "disagree"))["at"];
  const std::string point = fmt::format("{} {}", at[0].GetDouble(), at[1].GetDouble());

  // The same point is touched twice. In the background, down and up must reach nothing, so the
  // first log lacks onExit; after the return to the foreground a single down with a third number
  // is enough.
  const Answers answers = drive("", {"wait 1", "background", "down " + point, "up " + point, "log", "foreground",
                                     "wait 1", "down " + point + " 2", "log"});
  EXPECT_THAT(texts(answers[4]["host"]), Not(Contains("onExit")));
  EXPECT_THAT(texts(answers[8]["host"]), Contains("onExit"));
}

TEST_F(Programs, AManualHostLeavesTheCallbacksToTheCaller) {
  // Ten seconds change nothing, because in this mode the host does not report the end of the
  // splash by itself. The native command delivers that callback, and only then does scene 2 come.
  const Answers answers =
      drive("--manual", {"play", "wait 10", "stats", "native ADSplashActivity onSplashClose", "wait 1", "stats"});
  EXPECT_EQ(answers[2]["scene"].GetInt(), 1);
  EXPECT_EQ(answers[5]["scene"].GetInt(), 2);
}

TEST_F(Programs, TheDriverRefusesWhatItCannotDoAndGoesOn) {
  drive("",
        {"", "dance", "wait", "wait -1", "wait nan", "wait 1 2", "down 1", "down 1 2 x", "scene 99", "back 1",
         "native Nobody nothing", "shot", "shot in/x.png"},
        false);
}

TEST_F(Programs, TheDriverAnswersInUtf8WhateverBytesTheServiceNamesAnAppWith) {
  // An overlong slash, a lone continuation byte, an emoji cut short, a surrogate, and bytes that start no character.
  const std::string name = "app\xC0\xAF\x80\xF0\x9F\x92\xED\xA0\x80\xF5\xFF";
  const LoopbackServer service([&](httplib::Server& server, const std::string& address) {
    // The list carries the raw bytes of the name and an icon address on this same server, so the
    // app can be shown without any outside service.
    const std::string apps = listing({entry(name, fmt::format(R"("app_image":"{}/icon",)", address))});
    server.Get("/port/api/appList", [apps](auto&, httplib::Response& answer) { answer.body = apps; });
    server.Get("/icon", [](auto&, httplib::Response& answer) { answer.body = *encodePng(Image(8, 8)); });
  });
  const std::vector<std::string> toTheExitDialog = {"play", "wait 6", "back", "wait 2"};
  const auto withExitDialog = [&](std::vector<std::string> commands) {
    // Puts the four commands that open the dialog in front, so the answers to the caller's own
    // commands start at index 4. Each call is a new run of the driver against the same service.
    commands.insert(commands.begin(), toTheExitDialog.begin(), toTheExitDialog.end());
    return drive("--service " + service.address(), commands);
  };

  const Answers look = withExitDialog({"tree"});
  // Only the first replacement character is fixed; how many stand for the broken bytes is left
  // open.
  const std::string shown = "app\uFFFD";
  const rapidjson::Value* dialog = findNode(look[4]["root"], "type", "TuiChuView");
  ASSERT_TRUE(dialog);
  const rapidjson::Value* slot = findNodeIf(*dialog, [&](const rapidjson::Value& node) {
    return std::string_view(node["name"].GetString()).starts_with(shown);
  });
  ASSERT_TRUE(slot);
  // The label drawn in the slot must have been mended in the same way as the slot's name.
  EXPECT_TRUE(findNodeIf(*slot, [&](const rapidjson::Value& node) { return node["text"] == (*slot)["name"]; }));
  const rapidjson::Value& at = (*slot)["at"];
  const std::string point = fmt::format("{} {}", at[0].GetDouble(), at[1].GetDouble());
  const Answers tapped = withExitDialog({"down " + point, "up " + point, "log"});
  // The replaced name must also be what reaches the host when the app is tapped.
  EXPECT_THAT(texts(tapped[6]["host"]), Contains(testing::StartsWith("onApp https://x.example/?package=" + shown)));
}

TEST_F(Programs, TheSameSeedGivesTheSameMonkey) {
  // The sounds serve as a fingerprint of where the 400 random touches landed. texts copies them
  // before the answers are destroyed.
  const auto sounds = [&](const char* seed) { return texts(drive(seed, {"play", "monkey 400", "log"})[2]["sounds"]); };
  const auto first = sounds("--seed 7");
  EXPECT_EQ(first, sounds("--seed 7"));
  EXPECT_NE(first, sounds("--seed 8"));
}

}  // namespace
}  // namespace sb

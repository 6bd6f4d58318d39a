/*
 * Plays the whole story as a player would and checks what lasts beyond a single level: the order
 * of the levels, the chosen clothes in the final show, the saved photo, and the nodes and textures
 * left after a second round. `playStory` runs the loop over the buildings and calls back once for
 * each level, which lets each test add its own checks around the playing. It starts on the home
 * screen and ends on the map, so a further round has to go home first.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <map>

#include "engine/core/missing.h"
#include "engine/render/texture.h"
#include "player/player.h"
#include "shell/router/scene_id.h"

namespace sb {
namespace {

using enum CURRENTSCENE;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBuildings = 6;
constexpr double kSecondsForButtonsToCome = 3;

CURRENTSCENE sceneOf(const Player& player) {
  return CURRENTSCENE{player.game().scene()};
}

/// From the home screen to the map after the final show. `play` has to finish each level that comes.
void playStory(Player& player, const std::function<void()>& play) {
  // This leaves the home screen, which brings up the invitation.
  player.play();
  for (int building = 0; building <= kBuildings; ++building) {
    // The invitation comes before the first building.
    if (building > 0) player.enterBuilding(building);
    // A building can hold several levels, such as Suit followed by Gown, so playing goes on until
    // the map is back. A callback that leaves its level unfinished would hold up `goNext`.
    while (sceneOf(player) != Map) {
      play();
      player.goNext();
    }
  }
}

/// The parts of the couple that a level leaves a choice on, and that the final show must draw the same.
const std::map<CURRENTSCENE, std::vector<std::string>> kChosenParts = {
    {Suit, {"lifu_chuan"}},
    {DressUp, {"toufa", "toushi", "erhuan", "xianglian", "yifu", "hunsha", "xiezi", "shouna"}},
};

// The suit is looked up on one figure and all other parts on the other. A part that is not worn
// gives "none", so its absence is carried over and compared like a picture.
std::string pictureOfPart(std::string_view part) {
  Node* figure = sight::find(sight::screen(), part == "lifu_chuan" ? "nan" : "nv");
  const Node* node = sight::find(figure, part);
  return node ? sight::pictureOf(*node) : "none";
}

void openLockedBackground(Player& player) {
  constexpr int kLockedBackground = 3;
  player.waitUntil("the suggestions", [] { return sight::findType("CaiNiXiHuanView"); });
  player.clearTheWay();
  player.wait(kSecondsForButtonsToCome);
  Node* button = sight::find("ZhanShiUI", kLockedBackground);
  ASSERT_TRUE(sight::isLocked(button));
  // Drops the earlier calls, so that the showRewardVideo below has to come from this unlocking.
  player.game().takeHostCalls();
  player.unlock(button);
  EXPECT_THAT(player.game().takeHostCalls(), Contains("showRewardVideo"));
}

void expectOnePhoto(const Options& options) {
  // Expects a pictures folder that holds nothing but this game's photo, in the full size of the
  // window.
  const std::vector<std::filesystem::path> photos(std::filesystem::directory_iterator(options.pictures), {});
  ASSERT_EQ(photos.size(), 1u);
  const std::optional<Image> photo = Image::load(photos.front().string());
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->width(), options.size.width);
  EXPECT_EQ(photo->height(), options.size.height);
}

// The way is cleared first because a dialogue or popup can hold the back key. The wait gives the
// dialog's button time to arrive before it is tapped.
void quit(Player& player) {
  player.clearTheWay();
  player.game().back();
  player.wait(kSecondsForButtonsToCome);
  player.tap(sight::find(sight::findType("TuiChuView"), "tuichu"));
}

TEST(Story, IsPlayedFromConsentToQuitByTouchesAlone) {
  Game game({.agreed = false});
  Player player(game);
  ASSERT_EQ(player.currentScreen(), kConsentScreen);
  player.play();
  ASSERT_EQ(sceneOf(player), Logo);
  player.play();
  ASSERT_EQ(sceneOf(player), Home);

  std::vector<CURRENTSCENE> levels;
  std::map<std::string, std::string> chosen;
  playStory(player, [&] {
    const CURRENTSCENE level = levels.emplace_back(sceneOf(player));
    // The final show comes last, so by now `chosen` holds the parts of every level that offered a
    // choice.
    if (level == FinalShow) {
      for (const auto& [part, picture] : chosen) EXPECT_EQ(pictureOfPart(part), picture) << part;
      // The face must come from a file in the game's data folder, where the player's makeup was
      // saved, and not from a stock picture.
      EXPECT_THAT(pictureOfPart("face"), testing::StartsWith(game.options().data.string())) << "her own makeup";
      openLockedBackground(player);
    }
    player.play();
    game.draw();
    if (!kChosenParts.contains(level)) return;
    // Read after the level is played but before `goNext`, while its figure is still on the screen.
    for (const std::string& part : kChosenParts.at(level)) chosen[part] = pictureOfPart(part);
  });
  quit(player);

  EXPECT_THAT(levels,
              ElementsAre(Invitation, Courtship, Suit, Gown, Bouquet, Makeup, DressUp, Dessert, Wedding, FinalShow));
  expectOnePhoto(game.options());
  const std::vector<std::string> calls = game.takeHostCalls();
  EXPECT_THAT(calls, Contains("savePrintScreen"));
  EXPECT_EQ(calls.back(), "onExit");
  EXPECT_THAT(takeMissing(), IsEmpty());
}

// Opens the bar, then taps its home button once that has come out. The long wait matters to the
// counts taken afterwards: nodes of a screen still arriving would be counted too.
void goHome(Player& player) {
  constexpr double kSecondsUntilHomeIsAtRest = 20;
  player.clearTheWay();
  player.tap(sight::findPicture("mainbtn_set_on.png"));
  player.wait(1);
  player.tap(sight::findPicture("mainbtn_home.png"));
  player.wait(kSecondsUntilHomeIsAtRest);
  ASSERT_EQ(sceneOf(player), Home);
}

// No frame is drawn: the promoted apps are shown at random, and an icon gets a smaller copy when it is first drawn
// small.
TEST(Story, PlayedAgainEndsWithTheNodesAndTexturesOfTheFirstTime) {
  // The number of rounds can be raised from outside to look for slow growth. It has to be at least
  // 1, because the first entry is read at the end, and at least 2 for a real comparison.
  const char* asked = std::getenv("SB_PLAY_THROUGHS");
  const int playThroughs = asked ? std::atoi(asked) : 2;
  Game game;
  Player(game).play();

  std::vector<std::pair<int, std::size_t>> nodesAndTextureBytes;
  for (int round = 0; round < playThroughs; ++round) {
    // A new player has the same seed.
    Player player(game);
    playStory(player, [&] { player.play(); });
    goHome(player);
    // Taken at the same resting point of each round. The comparison is exact, so a single node or
    // texture left behind by a round fails the test.
    nodesAndTextureBytes.emplace_back(Node::countAlive(), Texture::totalBytes());
  }
  RecordProperty("nodes_and_texture_bytes", testing::PrintToString(nodesAndTextureBytes));
  EXPECT_THAT(nodesAndTextureBytes, testing::Each(nodesAndTextureBytes.front()));
}

}  // namespace
}  // namespace sb

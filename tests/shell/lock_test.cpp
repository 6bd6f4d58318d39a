/*
 * Checks the locks on items that a rewarded video opens. The fixture puts one locked icon on the
 * gown screen; the tests then report the video's events as the phone would and watch the lock, the
 * host calls, the music volume and the waiting sign. A video has to be reported ready before an
 * icon is clicked, and the reward is given a moment after the report that it was watched to the
 * end.
 */
#include "shell/ads/reward_video_manager.h"
#include "shell/shell_game.h"

namespace sb {
namespace {

// A minimal lockable item. Two icons with the same number return equal keys, which lets a test ask
// about an item through a fresh icon after the first has changed or gone.
class Icon : public Node, public Lockable {
 public:
  explicit Icon(int number = 2) : number_(number) {}
  LockKey getLockKey() const override { return {"icon_MUVGAMEHunSha_penqi", number_}; }

 private:
  int number_;
};

class Locks : public testing::Test {
 protected:
  // Members are initialised in the order of their declaration, so the game is running before the
  // manager is fetched. The calls made while opening the screen are dropped here, to let tests
  // match their own exactly.
  Locks() {
    game.open(CURRENTSCENE::Gown);
    icon = game.level()->addChild(make<Icon>());
    locks.addIconLock(icon);
    game.takeHostCalls();
  }

  void report(std::string_view method) { game.report("ADRewardVideoManager", method); }
  void startVideo() {
    report("onRewardVideoSuccess");
    locks.onClickIconLock(icon);
  }

  ShellGame game;
  RewardVideoManager& locks = *RewardVideoManager::getInstance();
  Weak<Node> icon;
};

TEST_F(Locks, GoByExactNameAndNumber) {
  // The name and the number both count: bupi_xuanze is locked at 8 but free at 3.
  const std::tuple<std::string_view, int, bool> cases[] = {
      {"bupi_xuanze", 8, true},  {"bupi_xuanze", 3, false}, {"Bupi_xuanze", 2, false}, {"icon_naiyou", 6, true},
      {"icon_naiyou", 8, false}, {"ZhanShiUI", 3, true},    {"ZhanShiUI", 2, false}};
  for (const auto& [name, tag, locked] : cases) {
    Node* node = addNode(*game.level(), name, tag);
    locks.addNodeLock(node);
    EXPECT_EQ(locks.getNodeIsLock(node), locked) << name << tag;
    EXPECT_EQ(sight::isLocked(node), locked) << name << tag;
  }
}

TEST_F(Locks, AWatchedVideoOpensTheItemForTheRestOfTheRun) {
  // The fixture has already added this lock. One reward has to clear the badge after both
  // requests.
  locks.addIconLock(icon);
  startVideo();
  EXPECT_THAT(game.takeHostCalls(), ElementsAre("showRewardVideo"));
  EXPECT_EQ(game.audio().musicVolume(), 0);
  // The level counts each touch that ends on it, so a count of 0 means that the wait for the video
  // covers the screen.
  game.tap(game.window().center());
  EXPECT_EQ(game.level()->taps, 0);

  report("onRewardVideoCloseComplete");
  // The lock is still there at 0.15 seconds and gone at 0.2, so the opening falls between the two.
  game.wait(0.15);
  EXPECT_TRUE(sight::isLocked(icon));
  game.wait(0.05);
  EXPECT_FALSE(sight::isLocked(icon)) << "also when its badge was asked for twice";
  // The key is what was opened, not the node: a new icon numbered 2 is free, while number 4 stays
  // locked.
  EXPECT_FALSE(locks.getIconIsLock(make<Icon>().get()));
  EXPECT_TRUE(locks.getNodeIsLock(addNode(*game.level(), "icon_MUVGAMEHunSha_penqi", 4)));
}

TEST_F(Locks, AVideoThatIsCutShortOrNotReadyOpensNothing) {
  for (const char* end : {"onRewardVideoClose", "onRewardVideoFailed"}) {
    startVideo();
    report(end);
    // That video is used up.
    locks.onClickIconLock(icon);
    game.wait(1);
    // Two clicks but one call, since the second click finds no video ready. Taking the calls also
    // clears them for the next round.
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("showRewardVideo"));
    EXPECT_FALSE(sight::find("video_loading"));
    EXPECT_EQ(game.audio().musicVolume(), 1);
    EXPECT_TRUE(locks.getIconIsLock(icon) && sight::isLocked(icon));
  }
}

TEST_F(Locks, AVideoOpensTheItemItWasFor) {
  const Weak<Node> next = game.level()->addChild(make<Icon>(4));
  locks.addIconLock(next);
  startVideo();
  report("onRewardVideoCloseComplete");
  // Another locked item, tapped before the first is open, with a new video ready.
  report("onRewardVideoSuccess");
  locks.onClickIconLock(next);
  // Both items are waiting by now. The first reward must go to the icon clicked first, although
  // the latest click was on the other.
  game.wait(0.25);
  EXPECT_FALSE(sight::isLocked(icon));
  EXPECT_TRUE(sight::isLocked(next));

  report("onRewardVideoCloseComplete");
  game.wait(0.25);
  EXPECT_FALSE(sight::isLocked(next));
}

TEST_F(Locks, ARewardForAnItemThatIsGoneOnlyEndsTheWait) {
  startVideo();
  icon->removeFromParent();
  // The frame lets the removed icon be destroyed, so the reward arrives with no item left to
  // receive it.
  game.frame();
  report("onRewardVideoCloseComplete");
  game.wait(1);
  EXPECT_FALSE(sight::find("video_loading"));
  EXPECT_TRUE(locks.getIconIsLock(make<Icon>().get()));
}

}  // namespace
}  // namespace sb

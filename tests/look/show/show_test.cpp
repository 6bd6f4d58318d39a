/*
 * Opens the show, zooms in on the couple, takes photos and changes the stage, checking what is
 * visible, what is written and what the host is told. The first tap on zhaoxiang opens the camera
 * frame and the second, now on the frame's shutter, opens the popup with the photo button. That
 * button asks the host where to write and reports back after the file is there. Visit brings the
 * scene to rest first, as most tests need still buttons.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/widget/text.h"
#include "player/level_test.h"
#include "shell/layers/button_layer.h"
#include "shell/state/data_manager.h"
#include "shell/view/base_view.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kScene = 14;

SB_TEST_LEVEL(Show, kScene);

// Gives null while the buttons are not on the stage, which some tests check for before using it.
Node* button(int tag) {
  return sight::find("ZhanShiUI", tag);
}

/// The show with its buttons at rest, and a player before it.
struct Visit {
  // Waits twice because the buttons slide in only after the panel in front of them has been
  // closed.
  explicit Visit(Options options = {}) : game({.options = std::move(options)}) {
    game.open(kScene);
    game.wait(2);
    player.clearTheWay();
    game.wait(2);
  }

  // A tap usually sets something moving, so a second passes before the next step. Tests that want
  // taps to overlap pass a shorter time.
  void tap(Node* node, double seconds = 1) {
    player.tap(node);
    game.wait(seconds);
  }

  /// Opens the frame, and pulls the knob well past the end of its track.
  void zoomIn() {
    tap(sight::find("zhaoxiang"));
    const Vec2 knob = sight::pointOf(*sight::find("jiaoju"));
    player.drag(knob, {knob.x, 1});
  }

  // The order of a directory listing is not fixed, so use this for the count or where there is a
  // single photo.
  std::vector<std::filesystem::path> photos() const {
    return {std::filesystem::directory_iterator(game.options().pictures), {}};
  }

  // Declared before the player, which is built from it.
  Game game;
  Player player{game};
};

// Walks the bytes of the first image only, so the caller must make sure that both are the same
// size.
int largestDifference(const Image& one, const Image& other) {
  int largest = 0;
  for (std::size_t i = 0; i < one.bytes().size(); ++i) {
    largest = std::max(largest, std::abs(one.bytes()[i] - other.bytes()[i]));
  }
  return largest;
}

// In the layouts that every screen is tried in: the zoom adds the same to the scale at every size of window, so it
// brings the faces up less far in a larger one.
using ZoomLayouts = testing::TestWithParam<Options>;

TEST_P(ZoomLayouts, FullZoomHoldsBothFacesClearOfTheControls) {
  Visit visit(GetParam());
  visit.zoomIn();
  const Rect window = visit.game.window();
  for (const char* person : {"nan", "nv"}) {
    // The corners of a face, as shares of the figure.
    for (const Vec2 corner : {Vec2{0.34f, 0.76f}, Vec2{0.66f, 0.76f}, Vec2{0.34f, 0.92f}, Vec2{0.66f, 0.92f}}) {
      // Shares are turned into window points after the zoom. Each point must then be free to
      // touch, above the lowest third of the window and outside the frame's image.
      const Vec2 point = sight::pointOf(*sight::find(person), corner);
      EXPECT_TRUE(visit.player.isFree(point)) << person;
      EXPECT_GT(point.y, window.top / 3) << person;
      EXPECT_FALSE(sight::find("image")->boxContains(point)) << person;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, ZoomLayouts, testing::ValuesIn(everyLayout()), layoutName);

TEST(Show, PhotoIsTheZoomedCoupleAsDressedWithNoFrameOrButtons) {
  // Chosen before the scene opens, as the couple is dressed from these values while it loads.
  DataManager::getInstance()->set_gk2_nan_buliao_yanse(3);
  DataManager::getInstance()->setTouFaMUVGAME(5);
  Visit visit;
  EXPECT_THAT(sight::pictureOf(*sight::find("lifu_chuan")), EndsWith("_3.png"));
  EXPECT_THAT(sight::pictureOf(*sight::find("toufa")), EndsWith("_5.png"));
  visit.zoomIn();
  for (const char* hidden : {"ZhanShiUI", "rateus_node"}) EXPECT_FALSE(sight::find(hidden)) << hidden;
  // Stops whatever moves by itself, or the screenshot and the later photo would show different
  // moments.
  for (const char* moving : {"dengguang", "nan", "nv"}) BaseView::game_pause(sight::find(moving));

  Node* const overlays[] = {sight::findType("ZhaoXiangView"), ButtonLayer::getInstance()};
  // Hidden only for the reference picture. They have to be visible again before the taps below,
  // which go to buttons in them.
  for (Node* overlay : overlays) overlay->setVisible(false);
  const Image bareStage = visit.game.screenshot();
  for (Node* overlay : overlays) overlay->setVisible(true);

  visit.tap(sight::find("zhaoxiang"));
  visit.tap(sight::find("photo"));
  ASSERT_EQ(visit.photos().size(), 1u);
  const Image photo = Image::load(visit.photos().front().string()).value();
  ASSERT_EQ(photo.bytes().size(), bareStage.bytes().size());
  constexpr int kRounding = 10;
  EXPECT_LE(largestDifference(photo, bareStage), kRounding);
  EXPECT_THAT(sight::findOf<Text>()->getString(), HasSubstr(visit.photos().front().string()));
}

TEST(Show, EachCaptureIsWrittenOnceAndUnderANewName) {
  Visit visit;
  visit.player.play();
  visit.tap(sight::find("zhaoxiang"));
  visit.tap(sight::find("zhaoxiang"));
  visit.game.takeHostCalls();
  for (int press = 0; press < 2; ++press) visit.tap(sight::find("photo"));
  // Two presses ask for the folder once but write twice, and two files on disk mean that the
  // second did not overwrite the first.
  EXPECT_THAT(visit.game.takeHostCalls(), ElementsAre("getSDPictures", "savePrintScreen", "savePrintScreen"));
  EXPECT_EQ(visit.photos().size(), 2u);
}

TEST(Show, ThePhotoPopupTakesNoTapsOnceItHasBegunToClose) {
  Visit visit;
  visit.tap(sight::find("zhaoxiang"));
  visit.tap(sight::find("zhaoxiang"));
  // Both positions are noted while the popup is at rest, since its nodes may have moved or gone
  // once it starts to close.
  const Vec2 close = sight::pointOf(*sight::find("close"));
  const Vec2 photo = sight::pointOf(*sight::find("photo"));
  visit.game.takeHostCalls();
  // No time passes between these taps, so the last two land while the popup is closing.
  for (const Vec2 button : {close, photo, close}) visit.player.tap(button);
  visit.game.wait(2);
  EXPECT_FALSE(sight::findType("PrintScreenView"));
  // No photo was taken, and the banner was asked for once.
  EXPECT_THAT(visit.game.takeHostCalls(), ElementsAre("showBanner"));
}

TEST(Show, PhoneHearsOfAPhotoOnlyOnceItIsWritten) {
  // Answers each question with whatever `path` holds. As the answer is given here, the question is
  // not recorded, and takeCalls returns only what the phone was told.
  struct Phone : RecordingHost {
    Phone() : RecordingHost({}, true) {}
    std::optional<std::string> ask(std::string_view /*method*/) override { return path; }
    std::optional<std::string> path;
  };
  Visit visit;
  visit.zoomIn();
  visit.tap(sight::find("zhaoxiang"));
  Phone phone;
  Host::install(&phone);
  // No answer, an empty path, and a path below /dev/null, which is not a folder, so that writing
  // there fails.
  for (const std::optional<std::string>& useless : {std::optional<std::string>(), {""}, {"/dev/null/photo.png"}}) {
    phone.path = useless;
    visit.tap(sight::find("photo"));
    EXPECT_THAT(phone.takeCalls(), IsEmpty()) << useless.value_or("no answer");
  }
  phone.path = visit.game.options().pictures / "photo.png";
  visit.tap(sight::find("photo"));
  EXPECT_THAT(phone.takeCalls(), ElementsAre("savePrintScreen"));
  EXPECT_THAT(visit.photos(), ElementsAre(*phone.path));
  // The visit was declared earlier and outlives the phone, so the pointer must be withdrawn before
  // the phone is destroyed.
  Host::install(nullptr);
}

TEST(Show, LockedChoicesWaitForTheirVideoAndReplaceTheLastOnes) {
  Visit visit;
  const auto isOnShow = [&](int tag) {
    return sight::find("background", tag)->boxContains(visit.game.window().center());
  };
  // An unrelated choice comes first, because it must not remove the badges of the locked buttons.
  visit.tap(button(5));
  for (const int tag : {3, 7}) {
    ASSERT_TRUE(sight::isLocked(button(tag))) << "its badge outlives another choice";
    visit.player.unlock(button(tag));
  }
  EXPECT_TRUE(isOnShow(4));
  EXPECT_THAT(sight::pictureOf(*sight::find("par1")), EndsWith("hz1.plist"));

  // A quarter of a second is short enough for choices to follow one another closely. Only the
  // background tagged 3 and a single par2 may remain at the end.
  for (const int tag : {1, 2, 3, 6, 8, 7}) visit.tap(button(tag), 0.25);
  for (const int tag : {1, 2, 3, 4}) EXPECT_EQ(isOnShow(tag), tag == 3) << tag;
  ASSERT_EQ(sight::findAll(sight::stage(), "par2").size(), 1u);
  EXPECT_THAT(sight::pictureOf(*sight::find("par2")), EndsWith("hz3.plist"));
  EXPECT_THAT(takeMissing(), IsEmpty());
}

TEST(Show, ButtonTappedWhileSlidingInStillReachesItsColumn) {
  Game game;
  // Asks for the scene without the clearing that Visit does, so the suggestions stay open and the
  // buttons have not started.
  game.requestScene(kScene);
  Player player(game);
  player.waitUntil("the suggestions", [] { return sight::find("cai_view"); });
  game.wait(3);
  EXPECT_LT(sight::pointOf(*button(8)).x, 0) << "the buttons wait for the panel to close";
  player.tap(sight::find("btn_close"));
  // Waits only until the button has crossed the left edge; the assertion below confirms that it is
  // still short of its column when tapped.
  player.waitUntil("the last button", [&] { return button(8) && sight::pointOf(*button(8)).x > 0; });
  ASSERT_LT(button(8)->getX(), button(5)->getX());
  player.tap(button(8));
  game.wait(1);
  // The tap must not cut the slide short: the button has to come to rest 20 to the right of button
  // 5.
  EXPECT_NEAR(button(8)->getX(), button(5)->getX() + 20, 0.1);
}

TEST(Show, TwoFingersOnTheShutterOpenOnePopup) {
  Visit visit;
  visit.zoomIn();
  const Vec2 shutter = sight::pointOf(*sight::find("zhaoxiang"));
  // The phases are the outer loop, so both fingers are down before either is lifted.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    for (const int finger : {0, 1}) visit.game.touch(phase, shutter, finger);
  }
  EXPECT_EQ(sight::findAll(sight::stage(), "photo").size(), 1u);
}

TEST(Show, CancelPutsTheStageBack) {
  Visit visit({.size = {768, 1024}});
  // Six numbers, the left and top edges of three nodes. A zoom shifts these edges, and the cast to
  // int drops fractions that do not matter.
  const auto corners = [] {
    std::vector<int> found;
    for (const char* name : {"nan", "nv", "background"}) {
      const Rect box = sight::find(name)->getWorldBox();
      for (const float edge : {box.left, box.top}) found.push_back(static_cast<int>(edge));
    }
    return found;
  };
  const std::vector<int> before = corners();
  visit.zoomIn();
  EXPECT_NE(corners(), before);
  EXPECT_FALSE(sight::findPicture("mainbtn_next.png"));
  visit.tap(sight::find("cancel"));
  EXPECT_EQ(corners(), before);
  // The controls must come back with the stage, not just the positions.
  EXPECT_TRUE(button(1) && sight::find("rateus_node") && sight::findPicture("mainbtn_next.png"));
}

}  // namespace
}  // namespace sb

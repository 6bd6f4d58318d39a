/*
 * Checks a panel with pages of tools that are tapped, lifted out or paged through. The test panel
 * builds three pages side by side on one strip and notes each tap, lift and drop that reaches it.
 * The strip's position tells which page is shown and whether the tools are lowered. The fixture
 * lets the panel come in before a test starts, since touches are meant for a panel at rest.
 */
#include "toolkit/panel/move_tool_view.h"
#include "toolkit/playground.h"

namespace sb {
namespace {

constexpr Vec2 kFirstTool{300, 100};

/// Three pages. The second one's tool is locked.
class Shelf : public MoveToolView {
 public:
  std::vector<std::string> heard;

 private:
  void onRun() override {
    setUINode(addGroup(this, "content"));
    addGroup(getUINode(), "bg")->setContentSize({680, 200});
    Node* strip = addGroup(getUINode(), "tool");
    Node* first = addGroup(strip, "tool1");
    // Two decorations of one name at different places, which a reset that looks nodes up by name
    // could mix up.
    for (const float x : {60.f, 560.f}) addThing(first, "noclick", {x, 100});
    // Four nodes share one spot. The brush must win over the one beneath it, although two more lie
    // above it.
    addThing(first, "under", kFirstTool);
    addThing(first, "brush", kFirstTool, 1);
    addThing(first, "gai", kFirstTool);
    addThing(first, "yingzi", kFirstTool, 1);
    // Pages are 680 apart, the width of the background, so page 2 shows when the strip is at -680.
    addThing(addGroup(strip, "tool2", {680, 0}), "icon_sesu", kFirstTool, 2);
    addThing(addGroup(strip, "tool3", {1360, 0}), "comb", kFirstTool);
    addThing(getUINode(), "left", {50, 300});
    addThing(getUINode(), "right", {630, 300});
    addThing(getUINode(), "up", {200, 300});
    addThing(getUINode(), "btn_ok", {450, 300});
    setMaxPage(3);
    initPage(false, true);
  }
  void onToolClick(const Touch& /*touch*/) override { heard.push_back("tap " + getClickNode()->getName()); }
  bool onToolDropBegan(const Touch& touch) override {
    heard.push_back("lift " + getClickNode()->getName());
    beginDrag(getClickNode(), touch);
    return true;
  }
  void onToolDropEnded(const Touch& /*touch*/) override { heard.emplace_back("drop"); }
};

class ToolPanel : public Playground {
 protected:
  ToolPanel() {
    shelf->addComeAction();
    player.wait(1.3);
  }
  // Waits for the strip to settle, then hands over what was heard and empties it, so each stroke
  // is judged alone.
  std::vector<std::string> stroke(Vec2 way) {
    player.drag(kFirstTool, kFirstTool + way);
    player.wait(0.4);
    return std::exchange(shelf->heard, {});
  }
  Vec2 strip() { return find(shelf, "tool")->getPosition(); }

  Shelf* shelf = level->addChild(create<Shelf>());
};

TEST_F(ToolPanel, TellsTapsFromLiftsOnTheTopmostTool) {
  // Sideways, a tap reaches to just under 51. Upwards, 59 is neither tap nor lift, and 60 lifts
  // the tool. None of these strokes turns the page.
  EXPECT_THAT(stroke({50.9f, 0}), ElementsAre("tap brush"));
  EXPECT_THAT(stroke({51, 0}), IsEmpty());
  EXPECT_THAT(stroke({0, 59}), IsEmpty());
  EXPECT_THAT(stroke({-40, 60}), ElementsAre("lift brush", "drop"));
  EXPECT_THAT(strip(), IsAt(0, 0));
}

TEST_F(ToolPanel, PagesTurnBySwipeAndArrowWithinTheirRange) {
  // A swipe of 97 leaves the page and 98 turns it. Swipes beyond the first or last page change
  // nothing.
  for (const auto& [swipe, page] : {std::pair{200, 1}, {-97, 1}, {-98, 2}, {-200, 3}, {-200, 3}, {98, 2}}) {
    stroke({swipe, 0});
    EXPECT_THAT(strip(), IsAt((1 - page) * 680, 0)) << swipe;
  }
  // Continues from page 2, where the swipes ended. The picture of the page's own dot must change
  // along with the number.
  for (const auto& [arrow, page] : {std::pair{"right", 3}, {"right", 3}, {"left", 2}, {"left", 1}, {"left", 1}}) {
    player.tap(find(shelf, arrow)->getWorldPosition());
    EXPECT_EQ(shelf->getCurrentPage(), page);
    EXPECT_EQ(sight::pictureOf(*find(shelf, "_pageNode")->getChildren().at(page - 1)), "common/page_c.png");
  }
  player.tap(find(shelf, "up"));
  player.wait(1.1);
  EXPECT_THAT(strip(), IsAt(0, -300));
  // A page turn lifts lowered tools at once, and they still count as lowered: the button raises them.
  player.tap(find(shelf, "right"));
  EXPECT_EQ(strip().y, 0);
  player.tap(find(shelf, "up"));
  player.wait(1.1);
  EXPECT_THAT(strip(), IsAt(-680, 0));
}

TEST_F(ToolPanel, LockedToolOnlyOffersItsVideo) {
  liftTool(player, "icon_sesu");
  // Nothing was lifted while the tool was locked; after the unlocking, the same tool takes a tap.
  player.release();
  player.unlock(turnToTool(player, "icon_sesu"));
  EXPECT_THAT(shelf->heard, IsEmpty());
  tapTool(player, "icon_sesu");
  EXPECT_THAT(shelf->heard, ElementsAre("tap icon_sesu"));
}

TEST_F(ToolPanel, SecondFingerCannotDisturbTheFirst) {
  player.press(kFirstTool);
  // The second finger lands on the OK button and then wanders off. It must not press it, turn the
  // page, spoil the first finger's tap or reach the level below.
  game.touch(TouchPhase::Began, {450, 300}, 1);
  game.touch(TouchPhase::Moved, {100, 600}, 1);
  game.touch(TouchPhase::Ended, {100, 600}, 1);
  player.release();
  EXPECT_THAT(shelf->heard, ElementsAre("tap brush"));
  EXPECT_THAT(level->words, IsEmpty());
  EXPECT_EQ(level->touches, 0);
}

TEST_F(ToolPanel, OkIsSentOnceAndThePanelLeavesDeaf) {
  player.tap(find(shelf, "btn_ok"));
  player.tap(find(shelf, "btn_ok"));
  // The panel is already leaving, so a tap where the brush was must not be heard.
  EXPECT_THAT(stroke({0, 0}), IsEmpty());
  EXPECT_THAT(level->words, ElementsAre("tool_ok"));
  EXPECT_FALSE(shelf->isVisible());
}

TEST_F(ToolPanel, ResetPutsAHoppingToolBack) {
  shelf->onForeverJumpTool("brush");
  player.wait(0.75);
  // The tool is caught 50 above its place; the reset must end the hop as well as move it back.
  EXPECT_THAT(find(shelf, "brush")->getPosition(), IsAt(300, 150));
  shelf->initTool();
  player.wait(0.2);
  EXPECT_THAT(find(shelf, "brush")->getPosition(), IsAt(300, 100));
  EXPECT_TRUE(sight::isReady(find(shelf, "yingzi")));
}

TEST_F(ToolPanel, ResetLeavesDecorationsOfOneNameEachInItsOwnPlace) {
  shelf->initTool();
  const std::vector<Ref<Node>>& page = find(shelf, "tool1")->getChildren();
  // The decorations were added first, so they are children 0 and 1.
  EXPECT_THAT(page.at(0)->getPosition(), IsAt(60, 100));
  EXPECT_THAT(page.at(1)->getPosition(), IsAt(560, 100));
}

}  // namespace
}  // namespace sb

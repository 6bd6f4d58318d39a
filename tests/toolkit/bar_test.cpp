/*
 * Checks a bar whose tools slide in and out of view and are taken one at a time. The fixture makes
 * tool 1 current, shows the bar and waits for the slide, so each test starts with the tools in
 * place. The tests then take, drop, suspend or finish a tool and read the bar's state from where
 * its tools stand.
 */
#include "toolkit/bar/game_ui_view.h"
#include "toolkit/playground.h"

namespace sb {
namespace {

class Bar : public GameUIView {
  void onRun() override {
    setUINode(addGroup(this, "content"));
    Node* bg = addGroup(getUINode(), "bg");
    for (int tag = 1; tag <= 3; ++tag) {
      addThing(bg, "yingzi", {0, 150 * tag - 20}, tag);
      addThing(bg, "tool", {0, 150 * tag}, tag);
    }
    init_all_vec({600, 300}, {200, 0}, {200, 0});
  }
};

class ToolBar : public Playground {
 protected:
  ToolBar() {
    bar->setCurrentTool(1);
    bar->ShowUI();
    player.wait(1.05);
  }
  Node* tool(int tag) { return find(bar, "tool", tag); }
  // Shown tools stand at x 600 and put-away ones at x 1000. Heights are 450, 600 and 750 for tags
  // 1 to 3.
  void expectToolsAtX(float x) {
    for (int tag = 1; tag <= 3; ++tag) EXPECT_THAT(tool(tag)->getWorldPosition(), IsAt(x, 300 + 150 * tag)) << tag;
  }

  Bar* bar = level->addChild(create<Bar>());
};

TEST_F(ToolBar, OnlyTheCurrentToolIsTakenAndAnUnusedOneReturns) {
  // Empties the record of sounds, so that the next reading holds just what the tap played.
  game.audio().takePlayed();
  player.tap(tool(2));
  EXPECT_EQ(floatingCopy(), nullptr);
  EXPECT_THAT(game.audio().takePlayed(), ElementsAre(testing::EndsWith("unuse.mp3")));

  takeBarTool(player);
  player.wait(0.4);
  EXPECT_EQ(bar->getDropNode(), tool(1));
  expectToolsAtX(1000);
  game.cancelFingers();
  player.wait(1.35);
  expectToolsAtX(600);
  EXPECT_EQ(currentBarTool(), tool(1));
}

TEST_F(ToolBar, FinishedToolIsTickedBeforeTheNextCanBeTaken) {
  takeBarTool(player);
  player.release();
  // The plain return that the release has begun must not open the bar early.
  player.wait(0.5);
  bar->finishTool();
  // The tick is still missing 1.9 seconds after the finish and there at 2.4; tool 2 becomes
  // current by 2.55.
  player.wait(1.9);
  EXPECT_EQ(find(tool(1), "duigou"), nullptr);
  player.wait(0.5);
  EXPECT_NE(find(tool(1), "duigou"), nullptr);
  EXPECT_EQ(currentBarTool(), nullptr);
  player.wait(0.15);
  EXPECT_EQ(currentBarTool(), tool(2));
}

TEST_F(ToolBar, AToolThatHasHitCannotBeSnatchedFromTheLeavingBar) {
  takeBarTool(player);
  bar->consumeDrop();
  player.release();
  player.press(tool(1));
  EXPECT_EQ(floatingCopy(), nullptr);
}

TEST_F(ToolBar, SuspendedToolComesBackToTheFingerOrTheBar) {
  takeBarTool(player);
  bar->suspendTool();
  EXPECT_EQ(copyInHand(), nullptr);
  bar->resumeTool();
  EXPECT_NE(copyInHand(), nullptr);

  bar->suspendTool();
  player.release();
  // The finger has gone while the tool was suspended, so the bar stays away until the tool is
  // resumed.
  player.wait(2);
  expectToolsAtX(1000);
  bar->resumeTool();
  player.wait(1);
  expectToolsAtX(600);
}

TEST_F(ToolBar, InterruptedSlidesLeaveNoToolOffItsPlace) {
  // Each pause cuts a slide off at another point, first a hide by a show, then a show by a hide.
  // The later call must win.
  for (const double pause : {0.1, 0.35, 0.45}) {
    bar->HideUI();
    player.wait(pause);
    bar->ShowUI();
    player.wait(1);
    expectToolsAtX(600);
    bar->ShowUI();
    player.wait(pause);
    bar->HideUI();
    player.wait(1);
    expectToolsAtX(1000);
  }
}

}  // namespace
}  // namespace sb

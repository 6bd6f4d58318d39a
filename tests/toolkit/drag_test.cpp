/*
 * Checks how a node is dragged: a floating copy follows the finger while the node and its shadow
 * are hidden, and the main button bar moves out of view. The drag may end by a release, a hit, the
 * view leaving, or the loss of the copy or node. After each ending the same idle state is
 * expected: no copy, no dropped node and the bar back in view.
 */
#include "engine/widget/text.h"
#include "toolkit/playground.h"

namespace sb {
namespace {

constexpr Vec2 kHome{200, 300};
constexpr Vec2 kAway{400, 700};

class Table : public DropView {
 public:
  bool onTouchBegan(const Touch& touch) override {
    if (getIsClickNode(thing, touch.location)) beginDrag(thing, touch, look);
    return isDragging();
  }

  Weak<Node> thing = addThing(this, "thing", kHome, 1);
  Weak<Node> shadow = addThing(this, "yingzi", {200, 150}, 1);
  DragLook look;
};

class Drag : public Playground {
 protected:
  void carry() {
    player.press(kHome);
    player.moveTo(kAway);
    player.wait(0.5);
  }
  bool isButtonBarInView() {
    // Lets the bar finish its move. Callers thus advance the game by 0.4 seconds, so whatever must
    // hold at once is checked before this.
    player.wait(0.4);
    return game.window().contains(sight::pointOf(*sight::findPicture("mainbtn_set_on.png")));
  }
  void expectIdle() {
    EXPECT_EQ(floatingCopy(), nullptr);
    EXPECT_EQ(table->getDropNode(), nullptr);
    EXPECT_TRUE(isButtonBarInView());
  }

  // Held by a strong reference, because one test takes the table off the level and adds it again.
  Ref<Table> table{level->addChild(create<Table>())};
};

TEST_F(Drag, CopyStandsInForTheNodeAndFliesBack) {
  Node* part = addThing(table->thing, "part", {50, 50});
  // The text sits three levels down and this child four; the copy is expected to include the first
  // and leave out the second.
  addThing(part->addChild(make<Text>("label")), "too deep", {0, 0})->getParent()->setName("label");
  table->look = {.rotation = -45, .scale = 1.2f};
  carry();
  EXPECT_THAT(floatingCopy()->getPosition(), IsAt(kAway.x, kAway.y));
  EXPECT_FLOAT_EQ(floatingCopy()->getRotation(), -45);
  EXPECT_THAT(table->getDropPoint({.location = kAway}), IsAt(364, 736));
  EXPECT_EQ(find<Text>(floatingCopy(), "label")->getString(), "label");
  EXPECT_EQ(find(floatingCopy(), "too deep"), nullptr);
  EXPECT_FALSE(isButtonBarInView());

  player.release();
  player.wait(0.2);
  // The copy is still on its way after 0.2 seconds and has arrived by 0.35, when node and shadow
  // reappear together.
  EXPECT_FALSE(table->thing->isVisible() || table->shadow->isVisible());
  player.wait(0.15);
  EXPECT_TRUE(table->thing->isVisible() && table->shadow->isVisible());
  EXPECT_THAT(table->thing->getPosition(), IsAt(kHome.x, kHome.y));
  expectIdle();
}

TEST_F(Drag, AHitEndsItAtOnceAndTheShadowFollowsItsNode) {
  // The returning round comes first, as the other leaves the node hidden.
  for (const bool returns : {true, false}) {
    carry();
    table->consumeDrop(returns ? DropView::Original::Returns : DropView::Original::StaysHidden);
    expectIdle();
    player.release();
    player.wait(0.5);
    EXPECT_EQ(table->thing->isVisible(), returns);
    EXPECT_EQ(table->shadow->isVisible(), returns);
  }
}

TEST_F(Drag, ToolTurnsOverAtOneEdgeAndBackAtTheOther) {
  carry();
  // 600 is short of the right edge and 620 beyond it, where the tool turns. At 300 it keeps that
  // side, and at 60 it turns back.
  for (const auto& [x, side] : {std::pair{600.f, -1}, {620.f, 1}, {300.f, 1}, {60.f, -1}}) {
    const Touch touch{.location = {x, 500}};
    table->turnCopyAtEdges(touch);
    EXPECT_THAT(table->getDropPoint(touch), IsAt(x + 30 * side, 530)) << x;
  }
}

TEST_F(Drag, ViewThatLeavesTakesItsCopyAlong) {
  for (const bool flyingBack : {false, true}) {
    carry();
    if (flyingBack) player.release();
    table->removeFromParent();
    expectIdle();
    game.cancelFingers();
    level->addChild(table);
  }
}

TEST_F(Drag, EndsWhenItsCopyOrItsNodeIsGone) {
  carry();
  EffectLayer::getInstance()->removeAllChildren();
  // The lost copy is noticed by this move, which has to end the drag and show the node again.
  player.moveTo(kHome);
  EXPECT_TRUE(table->thing->isVisible());
  expectIdle();
  player.release();

  carry();
  table->thing->removeFromParent();
  game.frame();
  game.cancelFingers();
  expectIdle();
}

}  // namespace
}  // namespace sb

/*
 * Checks three kinds of guidance for the finger: arrows to be traced in one stroke, dots to be
 * joined in order, and hands that point at a target. Progress and completion of the first two
 * arrive as words at the level, which the tests compare or empty between rounds. The dots are
 * driven both by direct calls, for exact distances, and by dragged chalk, for the whole path from
 * touch to figure. The hands are looked up on the stage by name.
 */
#include "toolkit/gesture/dot_to_dot.h"
#include "toolkit/gesture/swipe_prompt.h"
#include "toolkit/hint/head_manager.h"
#include "toolkit/playground.h"

namespace sb {
namespace {

using Swipe = Playground;

TEST_F(Swipe, EveryShapeCanBeTracedOnATurnedTarget) {
  Node* target = addGroup(level, "target", {340, 600});
  target->setRotation(90);
  for (int shape = 1; shape <= 8; ++shape) {
    const Weak<Node> prompt = createJianTouWithTag(static_cast<SwipeShape>(shape), level, target, 1, "done");
    // One progress word is expected for each child of the arrow's background, then the end word
    // once.
    std::vector<std::string> expected(find(prompt, "bg")->getChildren().size(), "game_huadong_ing");
    expected.emplace_back("done");
    EXPECT_TRUE(traceSwipePrompt(player));
    // The prompt is still fading out, and a tap on it now must add no word. By the next check it
    // has removed itself.
    player.tap(Vec2{340, 600});
    player.wait(0.55);
    EXPECT_EQ(std::exchange(level->words, {}), expected) << shape;
    EXPECT_EQ(prompt.get(), nullptr);
  }
}

TEST_F(Swipe, OnlyOneWholeStrokeInOrderCounts) {
  const Weak<Node> prompt = createJianTouWithTag(SwipeShape::Line, level, addGroup(level, "target", {340, 600}), 1, "");
  player.wait(0.5);
  // Runs against the arrow, so it does not even count as progress.
  player.trace({{490, 600}, {260, 600}});
  EXPECT_THAT(level->words, IsEmpty());
  // Two halves cover the whole line but are separate strokes, so they bring progress and no end
  // word.
  player.trace({{190, 600}, {340, 600}});
  player.trace({{340, 600}, {490, 600}});
  EXPECT_THAT(level->words, testing::Each("game_huadong_ing"));

  player.press(Vec2{190, 600});
  player.moveTo({340, 600});
  // A second finger taps elsewhere in mid-stroke; the first finger's stroke must still count as
  // unbroken.
  game.touch(TouchPhase::Began, {100, 100}, 1);
  game.touch(TouchPhase::Ended, {100, 100}, 1);
  player.moveTo({490, 600});
  player.release();
  EXPECT_EQ(level->words.back(), "game_huadong_over");
  // All that the shape's file draws fades, not only its path.
  player.wait(0.25);
  // About half of the full 255, since the fade is halfway through after a quarter of a second.
  EXPECT_NEAR(prompt->getOpacity(), 128, 10);
}

/// Feeds the figure the tip of a dragged piece of chalk.
class Chalk : public DropView {
 public:
  bool onTouchBegan(const Touch& touch) override {
    beginDrag(stick, touch);
    return true;
  }
  // The figure gets the point of the copy that draws, which differs from where the finger is.
  void onTouchMoved(const Touch& touch) override { figure->onMoved(getDropPoint(touch)); }
  void onTouchEnded(const Touch& /*touch*/) override { figure->onEnded(); }

  Weak<DrawPointToPointWithThing> figure;
  Weak<Node> stick = addThing(this, "stick", {0, 0});
};

class Dots : public Playground {
 protected:
  static constexpr Vec2 kPoints[] = {{200, 400}, {500, 400}, {350, 800}};

  Dots() {
    for (int tag = 1; tag <= 3; ++tag) {
      // Point, mark and line of one corner share a tag, so the visible children of each group can
      // be compared as lists of tags.
      for (Node* group : {points, marks, lines}) addThing(group, "", kPoints[tag - 1], tag);
    }
    figure->set_init_params(points, marks, lines, "closed");
  }
  static std::vector<int> shown(const Node* group) {
    std::vector<int> tags;
    for (const Ref<Node>& child : group->getChildren()) {
      if (child->isVisible()) tags.push_back(child->getTag());
    }
    return tags;
  }

  Node* points = addGroup(level, "points");
  Node* marks = addGroup(level, "marks");
  Node* lines = addGroup(level, "lines");
  DrawPointToPointWithThing* figure = level->addChild(create<DrawPointToPointWithThing>());
};

TEST_F(Dots, AreReachedInOrderAndWithinTheirCircles) {
  // Comes before the start and must count for nothing, as must the second dot out of order and a
  // spot 41 away from the first.
  figure->onMoved(kPoints[0]);
  figure->onStart();
  figure->onMoved(kPoints[1]);
  figure->onMoved(kPoints[0] + Vec2{41, 0});
  EXPECT_THAT(shown(points), ElementsAre(1, 2, 3));
  // A dot is reached from 39 away. None of these moves closes the figure, so the third line stays
  // hidden.
  for (const Vec2 point : kPoints) EXPECT_FALSE(figure->onMoved(point + Vec2{39, 0}));
  EXPECT_THAT(shown(lines), ElementsAre(1, 2));
  // Closing asks for a nearer hit on the first dot than reaching it did: 31 away misses and 29
  // closes. Further moves answer false and send no second word.
  EXPECT_FALSE(figure->onMoved(kPoints[0] + Vec2{31, 0}));
  EXPECT_TRUE(figure->onMoved(kPoints[0] + Vec2{29, 0}));
  EXPECT_FALSE(figure->onMoved(kPoints[0]));
  EXPECT_THAT(level->words, ElementsAre("closed"));

  // Clearing takes away the marks and leaves the finished lines; those go with the full clear.
  figure->onClear();
  player.wait(2);
  EXPECT_THAT(shown(marks), IsEmpty());
  EXPECT_THAT(shown(lines), ElementsAre(1, 2, 3));
  figure->onClearAll();
  player.wait(2.6);
  EXPECT_THAT(shown(lines), IsEmpty());
}

TEST_F(Dots, BrokenStrokeGivesBackItsLastPoint) {
  level->addChild(create<Chalk>())->figure = figure;
  figure->onStart();
  player.press(Vec2{100, 200});
  for (const Vec2 point : kPoints) carryTo(player, point);
  player.release();
  player.wait(0.4);
  player.press(Vec2{100, 200});
  // All three dots were reached before the release, but the third was given back, so returning to
  // the first closes nothing yet.
  carryTo(player, kPoints[0]);
  EXPECT_THAT(level->words, IsEmpty());
  joinDots(player, points, kCopyCentre);
  EXPECT_THAT(level->words, ElementsAre("closed"));
}

using Hands = Playground;

TEST_F(Hands, PointAtTheirTargetsAndReplaceEachOther) {
  Node* first = addGroup(level, "first", {10, 20});
  first->setContentSize({100, 60});
  first->setScale(2);
  Node* second = addThing(level, "second", {400, 500}, 2);

  HeadManager::addMoveHead(first, second);
  // The hand is at its goal just before 3 seconds and starts over from the first node at 3.
  player.wait(2.95);
  EXPECT_LT(distance(sight::find("move_head")->getPosition(), {400, 500}), 2);
  player.wait(0.05);
  EXPECT_THAT(sight::find("move_head")->getPosition(), IsAt(10, 20));

  for (const Node* target : {first, second, second}) HeadManager::addGuideHead(target);
  // Three hands were added and one is taken away, so two remain, one of them with the first node's
  // tag.
  HeadManager::removeGuideHead(second);
  EXPECT_EQ(sight::findAll(sight::stage(), "tishiquan_head").size(), 2u);
  EXPECT_NE(sight::find("tishiquan_head", first->getTag()), nullptr);

  HeadManager::addClickHead(first);
  player.wait(0.7);
  // The click hand aims at the middle: 10 + 100 * 2 / 2 is 110 and 20 + 60 * 2 / 2 is 80. The
  // moving hand above started at the node's position instead.
  EXPECT_THAT(sight::find("click_head")->getPosition(), IsAt(110, 80));
  EXPECT_FALSE(sight::find("move_head") || sight::find("tishiquan_head"));
}

}  // namespace
}  // namespace sb

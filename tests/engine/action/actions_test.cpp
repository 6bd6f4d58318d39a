/*
 * Plays actions on a scene frame by frame and compares calls and node states with values worked
 * out by hand. The numbers rest on 60 frames to the second. The tests go from timing and paths to
 * what a callback may change while actions run, and end with the director's clock.
 */
#include "engine/action/actions.h"

#include "engine/stage.h"

namespace sb {
namespace {

using Actions = StageTest;

TEST_F(Actions, ADelayEndsInTheFrameThatHoldsItsEnd) {
  // Seconds, then the frame of the call. 0.11 s is 6.6 frames, so it falls in the 7th; 0.1 s is
  // exactly 6 and must not slip to 7 by rounding, nor 35 s past 2100.
  const std::pair<float, int> cases[] = {{0, 1}, {0.1f, 6}, {0.11f, 7}, {0.3f, 18}, {1.2f, 72}, {35, 2100}};
  for (const auto& [seconds, frame] : cases) {
    int calls = 0;
    scene->run(after(seconds, [&] { ++calls; }));
    frames(frame - 1);
    EXPECT_EQ(calls, 0) << seconds;
    frames(1);
    EXPECT_EQ(calls, 1) << seconds;
    EXPECT_FALSE(scene->isRunningActions());
  }
}

TEST_F(Actions, LeftOverTimeCarriesIntoTheNextRepeat) {
  int slow = 0, fast = 0, instant = 0, counted = 0;
  scene->run(repeatForever(after(0.02f, [&] { ++slow; })));
  scene->run(repeatForever(after(0.005f, [&] { ++fast; })));
  scene->run(repeatForever(call([&] { ++instant; })));
  scene->run(repeat(3, sequence(call([&] { ++counted; }), delay(0.1f))));
  frames(60);
  // One second holds 50 delays of 0.02 s. If the left-over time were dropped, each would take two
  // whole frames and only 30 would fit.
  EXPECT_EQ(slow, 50);
  EXPECT_EQ(fast, 200);
  // An action without duration repeats once a frame; otherwise it would never let the frame end.
  EXPECT_EQ(instant, 60);
  EXPECT_EQ(counted, 3);
}

TEST_F(Actions, EachFollowsItsPathAndEndsOnItsTarget) {
  struct Case {
    Action action;
    Vec2 halfway, end;
  };
  // Nodes start at (10, 0). `backOut` overshoots, so halfway is 118.77, past the end at 110;
  // `backIn` first draws back to 1.23. The spline's points are absolute: it ends at 100, not 110.
  const Case cases[] = {
      {moveTo(1, {110, 20}), {60, 10}, {110, 20}},
      {jumpBy(1, {0, 0}, 30), {10, 30}, {10, 0}},
      {moveBy(1, {100, 0}).eased(backOut()), {118.77f, 0}, {110, 0}},
      {moveBy(1, {100, 0}).eased(backIn()), {1.23f, 0}, {110, 0}},
      {spawn(moveBy(1, {100, 0}), delay(0.5f)).eased(backOut()), {118.77f, 0}, {110, 0}},
      {moveBy(1, {100, 0}).eased(easeIn(2)), {35, 0}, {110, 0}},
      {moveBy(1, {100, 0}).eased(easeOut(2)), {80.71f, 0}, {110, 0}},
      {moveBy(1, {100, 0}).eased(exponentialOut()), {106.88f, 0}, {110, 0}},
      {spawn(moveBy(1, {100, 0}), moveBy(0.25f, {0, 40})), {60, 40}, {110, 40}},
      {splineThrough(1, {{0, 0}, {50, 80}, {100, 0}}), {50, 80}, {100, 0}},
      {moveTo(0, {5, 5}), {5, 5}, {5, 5}},
  };
  for (const Case& each : cases) {
    Node* node = addNode();
    node->setPosition({10, 0});
    node->run(each.action);
    frames(30);
    EXPECT_TRUE(isNear(node->getPosition(), each.halfway)) << &each - cases;
    frames(30);
    // Compared exactly, so an action must land on its target without rounding left over.
    EXPECT_EQ(node->getPosition(), each.end) << &each - cases;
  }
}

TEST_F(Actions, AStepStartsFromWhereTheOneBeforeLeftTheNode) {
  Node* node = addNode();
  node->run(sequence(rotateTo(0.5f, 180), spawn(rotateTo(1, 360), fadeTo(1, 55), repeat(2, scaleBy(0.5f, 2)))));
  frames(60);
  // Half a second turns the node to 180, and the next half covers half of the way to 360. The fade
  // is halfway from 255 to 55.
  EXPECT_FLOAT_EQ(node->getRotation(), 270);
  EXPECT_EQ(node->getOpacity(), 155);
  frames(30);
  EXPECT_EQ(node->getScale(), Vec2(4, 4));
}

TEST_F(Actions, WaitOffStageAndWhilePausedButNotForAPausedParent) {
  const Ref<Node> parent = make<Node>();
  Node* child = addNode(parent);
  parent->run(moveBy(1, {60, 0}));
  child->run(moveBy(1, {60, 0}));
  frames(10);
  scene->addChild(parent);
  frames(10);
  parent->pause();
  frames(10);
  // Both move one unit a frame. The first ten frames are off stage and do not count; the child
  // then moves for twenty, the parent for ten.
  EXPECT_TRUE(isNear(parent->getPosition(), {10, 0}));
  EXPECT_TRUE(isNear(child->getPosition(), {20, 0}));
}

TEST_F(Actions, ACallMayStopAndStartActions) {
  std::string heard;
  Node* later = addNode();
  scene->run(sequence(call([&] {
                        scene->stopAction(7);
                        later->run(call([&] { heard += "started "; }));
                      }),
                      call([&] { heard += "stopped "; })),
             7);
  scene->run(call([&] { heard += "untagged "; }));
  frames(1);
  // The first call stops the very sequence that it belongs to, so "stopped " is never heard. The
  // action it starts waits for the next frame.
  EXPECT_EQ(heard, "untagged ");
  frames(1);
  EXPECT_EQ(heard, "untagged started ");
}

TEST_F(Actions, ACallMayRemoveItsOwnNodeWhichLivesToTheEndOfTheFrame) {
  const Weak<Node> parent = addNode();
  const Weak<Node> child = addNode(parent);
  int calls = 0;
  parent->run(sequence(call([&] {
                         parent->removeFromParent();
                         EXPECT_TRUE(parent && child);
                       }),
                       call([&] { ++calls; })));
  child->run(call([&] { ++calls; }));
  frames(1);
  // Removing the parent silences the rest of its sequence and the child's call, which was due in
  // the same frame.
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(parent || child);
}

TEST_F(Actions, GameTimeKeepsItsRateOnAnyDisplayAndStandsWhileStopped) {
  for (const int hertz : {30, 60, 144}) {
    int steps = 0;
    // `advance` returns the steps it ran: about two a call at 30 Hz, and none in some calls at 144
    // Hz.
    for (int i = 0; i < hertz * 10; ++i) steps += director.advance(1.0 / hertz);
    EXPECT_NEAR(steps, 600, 1) << hertz;
  }
  // A gap of 60 seconds would be 3600 steps; the director drops most of them rather than catch up.
  EXPECT_LT(director.advance(60), 10);
  director.stopAnimation();
  EXPECT_EQ(director.advance(1), 0);
  director.startAnimation();
}

}  // namespace
}  // namespace sb

/*
 * Sends touches and keys through the director and checks which nodes hear them, and in what order.
 * Each listener appends its name and a sign to heard_, and send() returns that text and empties
 * it, so one string shows the whole course of a dispatch. A listener that claims a touch ends the
 * asking and hears the rest of that finger's touch.
 */
#include "engine/stage.h"

namespace sb {
namespace {

using enum TouchPhase;

class Touches : public StageTest {
 protected:
  /// A node that writes its name and what it hears: "?" when asked, "~" a move, "." the end, "x" a cancel.
  Node* listener(const std::string& name, bool claims, Node* parent = nullptr, int z = 0, int priority = 0) {
    const auto note = [this, name](const char* what) {
      return [this, text = name + what](const Touch&) { heard_ += text; };
    };
    Node* node = addNode(parent, z);
    // The comma operator writes the note first and then returns whether the touch is claimed.
    node->setTouchListener({[claims, asked = note("?")](const Touch& touch) { return asked(touch), claims; }, note("~"),
                            note("."), note("x"), priority});
    return node;
  }

  std::string send(TouchPhase phase, int finger = 0) {
    director.touch(phase, finger, {0, 0});
    return std::exchange(heard_, "");
  }

  std::string heard_;
};

TEST_F(Touches, GoToFixedPrioritiesThenFromFrontToBack) {
  listener("three", false, nullptr, 0, -3);
  listener("four", false, nullptr, -9, -4);
  listener("front", false, nullptr, 5)->setVisible(false);
  Node* parent = listener("parent", false);
  listener("over", false, parent);
  listener("under", false, parent, -1);
  listener("paused", true)->pause();
  listener("disabled", true)->setTouchEnabled(false);
  // Lower priorities come first, whatever their z. Hidden nodes are asked too. The paused and
  // disabled nodes would claim the touch and end the list early if they were asked.
  EXPECT_EQ(send(Began), "four?three?front?over?parent?under?");
  EXPECT_EQ(send(Ended), "");
}

TEST_F(Touches, EachFingerStaysWithItsClaimant) {
  listener("back", true);
  EXPECT_EQ(send(Began, 1), "back?");
  listener("front", true);
  EXPECT_EQ(send(Began, 2), "front?");
  EXPECT_EQ(send(Moved, 1), "back~");
  EXPECT_EQ(send(Cancelled, 2), "frontx");
  EXPECT_EQ(send(Moved, 2), "");
  EXPECT_EQ(send(Ended, 1), "back.");
}

TEST_F(Touches, AClaimedTouchAlwaysGetsItsEndOrACancel) {
  Node* node = listener("a", true);
  send(Began);
  // A second begin of the same finger first cancels the claim that is still open.
  EXPECT_EQ(send(Began), "axa?");
  node->pause();
  // A paused claimant misses the moves but still gets the end, so it can't be left holding a
  // touch.
  EXPECT_EQ(send(Moved), "");
  EXPECT_EQ(send(Ended), "a.");
  node->resume();
  send(Began);
  director.stopAnimation();
  EXPECT_EQ(heard_, "ax");
  director.startAnimation();
}

TEST_F(Touches, ListenersMayComeAndGoDuringDispatch) {
  listener("last", true);
  Node* removed = listener("removed", true);
  Node* meddler = addNode();
  // Asked first, as the newest node. It drops its own listener while that is running, and neither
  // the node it removes nor the one it adds is asked for this touch.
  meddler->setTouchListener({.began = [&](const Touch&) {
    meddler->removeTouchListener();
    removed->removeFromParent();
    listener("new", true);
    return false;
  }});
  EXPECT_EQ(send(Began), "last?");
  scene->removeAllChildren();
  frames(1);
  EXPECT_EQ(send(Ended), "");
}

TEST_F(Touches, KeysReachOnlyActiveNodes) {
  Node* node = addNode();
  node->setKeyListener([this](Key) { heard_ += "key"; });
  director.keyReleased(Key::Back);
  node->pause();
  director.keyReleased(Key::Back);
  EXPECT_EQ(heard_, "key");
}

}  // namespace
}  // namespace sb

/*
 * Sends random input to the game, drawn from a table of weighted habits. Most habits aim with
 * somewhere(), and destination() adjusts the aim for a finger that carries a copy. Which fingers
 * are down is read from the game and not kept here, so one habit can move or lift a finger that
 * another left down. All choices draw on chance_, so one draw more or less changes the whole run
 * after it.
 */
#include "player/monkey.h"

#include <algorithm>

#include "player/moves.h"
#include "player/sight.h"
#include "shell/bridge/native_callbacks.h"
#include "shell/layers/button_layer.h"
#include "shell/view/sui_view.h"

namespace sb {
namespace {

// Fingers 0 to 2 may stay down from one habit to the next.
constexpr int kRestingFingers = 3;
/// Taps and drags have a finger of their own, so they also happen while others are down.
constexpr int kBusyFinger = kRestingFingers;
constexpr int kMostSlideSteps = 5;
constexpr int kScribbleStrokes = 8;
constexpr float kScribbleReach = 70;
constexpr int kLongestPauseFrames = 40;
/// Whatever covers more of the window is scenery.
constexpr float kLargestThing = 0.2f;

bool isOverExit(Vec2 point) {
  const auto isExitThere = [point](Node& button) {
    const std::string picture = sight::pictureOf(button);
    return (picture.ends_with("_home.png") || picture.ends_with("_map.png") || picture.ends_with("_next.png")) &&
           button.boxContains(point);
  };
  return !sight::findAllIf(ButtonLayer::getInstance(), isExitThere).empty();
}

/// The view that is asked for touches before the drawing order is, if there is one.
Node* frontDialog() {
  const std::vector<Node*> dialogs = sight::findAllIf(sight::stage(), [](Node& node) {
    const auto listener = node.getTouchListener();
    return listener && listener->priority <= SUIView::kTouchPriority && dynamic_cast<BaseView*>(&node);
  });
  return dialogs.empty() ? nullptr : dialogs.back();
}

}  // namespace

void Monkey::run(long events, Exits exits) {
  struct Habit {
    int perThousand;
    void (Monkey::*act)();
  };
  // The shares must add up to 1000, as they do now, because the search through them has no other
  // end.
  constexpr Habit kHabits[] = {
      {270, &Monkey::tap},          {50, &Monkey::drum},           {200, &Monkey::drag},        {40, &Monkey::scribble},
      {290, &Monkey::useAnyFinger}, {40, &Monkey::cancel},         {55, &Monkey::pause},        {1, &Monkey::look},
      {4, &Monkey::back},           {10, &Monkey::leaveAndReturn}, {40, &Monkey::sendCallback},
  };
  exits_ = exits;
  // In the background a frame steps nothing, so the run must not start there.
  game_.setInBackground(false);
  for (long event = 0; event < events; ++event, ++eventsSent_) {
    const Habit* habit = kHabits;
    // A roll of 300 is past tap's 270 and leaves 30, which is within drum's 50; drum thus covers
    // 270 to 319.
    for (int roll = below(1000); roll >= habit->perThousand; ++habit) roll -= habit->perThousand;
    (this->*habit->act)();
  }
  game_.cancelFingers();
}

void Monkey::tap() {
  tapAt(somewhere());
}

// What is pressed twice, or by two fingers at once, must still happen once.
void Monkey::drum() {
  const Vec2 point = somewhere();
  const int other = below(kRestingFingers);
  // The second finger is one of the resting ones, so it cannot clash with the one that tapAt uses.
  // If it is down already, the habit becomes two taps in a row.
  const bool together = below(2) && !game_.fingers().contains(other);
  together ? game_.touch(TouchPhase::Began, point, other) : tapAt(point);
  tapAt(point);
  if (together) lift(other);
}

void Monkey::drag() {
  const int finger = holdSomething();
  slide(finger, destination());
  lift(finger);
}

void Monkey::scribble() {
  const int finger = holdSomething();
  const Vec2 middle = destination();
  const Rect patch{middle.x - kScribbleReach, middle.y - kScribbleReach, middle.x + kScribbleReach,
                   middle.y + kScribbleReach};
  // The finger jumps about in a patch 140 points wide, which is not clipped and may reach past the
  // window's edge.
  for (int stroke = 0; stroke < kScribbleStrokes; ++stroke) game_.touch(TouchPhase::Moved, anywhereIn(patch), finger);
  lift(finger);
}

void Monkey::useAnyFinger() {
  // A finger pressed here stays down until a later event happens to lift or cancel it, so several
  // can rest at once.
  const int finger = below(kRestingFingers);
  if (!game_.fingers().contains(finger)) {
    game_.touch(TouchPhase::Began, somewhere(), finger);
  } else if (below(2)) {
    game_.touch(TouchPhase::Moved, destination(), finger);
  } else {
    lift(finger);
  }
}

void Monkey::pause() {
  for (int frames = 1 + below(kLongestPauseFrames); frames > 0; --frames) game_.frame();
}

void Monkey::leaveAndReturn() {
  game_.setInBackground(true);
  // An ad covers the game, so its callbacks often arrive in the background.
  if (below(2)) sendCallback();
  game_.setInBackground(false);
}

void Monkey::sendCallback() {
  const auto callbacks = nativeCallbacks();
  // The list must not be empty, since below divides by its size.
  const auto& callback = callbacks[below(callbacks.size())];
  deliverNativeCallback(callback.className, callback.method);
  game_.frame();
}

void Monkey::tapAt(Vec2 point) {
  game_.touch(TouchPhase::Began, point, kBusyFinger);
  lift(kBusyFinger);
}

int Monkey::holdSomething() {
  // Prefers a finger that is down. Otherwise kBusyFinger is free to press, because the habits that
  // use it lift it before they return.
  if (const int finger = below(kRestingFingers); game_.fingers().contains(finger)) return finger;
  game_.touch(TouchPhase::Began, somewhere(), kBusyFinger);
  return kBusyFinger;
}

void Monkey::slide(int finger, Vec2 to) {
  for (int left = 1 + below(kMostSlideSteps); left > 0; --left) {
    const Vec2 from = game_.fingers().at(finger);
    // Dividing by the steps left gives equal steps: with three, the finger goes a third of the
    // way, then half of the rest, then all of it, and so ends on the target.
    game_.touch(TouchPhase::Moved, from + (to - from) / static_cast<float>(left), finger);
  }
}

void Monkey::lift(int finger) {
  const Vec2 point = game_.fingers().at(finger);
  // A cancel in place of an end keeps the exit from being pressed; either way the finger is gone
  // from the game's map.
  game_.touch(exits_ == Exits::Shunned && isOverExit(point) ? TouchPhase::Cancelled : TouchPhase::Ended, point, finger);
}

Vec2 Monkey::anywhereIn(const Rect& area) {
  std::uniform_real_distribution<float> share;
  return {area.left + area.width() * share(chance_), area.bottom + area.height() * share(chance_)};
}

Vec2 Monkey::somewhere() {
  const Rect window = game_.window();
  const int roll = below(10);
  // Roll 0 means anywhere, 1 to 3 a recent spot and 4 to 9 a thing. Without recent spots, 1 to 3
  // go on to the things as well.
  if (roll == 0) return anywhereIn(window);
  if (const auto& spots = model_.recentSpots(); roll <= 3 && !spots.empty()) return spots[below(spots.size())];

  // A dialog takes every touch, so only its own things are worth aiming at.
  Node* dialog = frontDialog();
  std::vector<Node*> things =
      sight::findAllIf(dialog ? dialog : sight::stage(), [](Node& node) { return node.getContentSize().width > 0; });
  std::ranges::shuffle(things, chance_);
  for (const Node* thing : things) {
    // Clipped first, so things outside the window drop out and a large one is judged by its
    // visible part. In a window of 720 by 1280 the area must stay below 184320.
    const Rect box = thing->getWorldBox().intersection(window);
    if (!box.isEmpty() && box.width() * box.height() < kLargestThing * window.width() * window.height()) {
      return anywhereIn(box);
    }
  }
  return anywhereIn(window);
}

Vec2 Monkey::destination() {
  const Vec2 target = somewhere();
  const Node* copy = copyInHand();
  // Half the time a random point of the copy, not its position, is brought to the target. If the
  // copy is at (300, 400) and the point at (260, 450), the finger aims (40, -50) away from the
  // target.
  return copy && below(2) ? target + copy->getWorldPosition() - anywhereIn(copy->getWorldBox()) : target;
}

}  // namespace sb

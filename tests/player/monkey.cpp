#include "player/monkey.h"

#include "player/sight.h"
#include "shell/bridge/native_callbacks.h"

namespace sb {
namespace {

constexpr int kFingers = 3;
constexpr int kMostDragSteps = 12;
constexpr int kLongestPauseFrames = 45;

}  // namespace

void Monkey::run(long events) {
  struct Habit {
    int percent;
    void (Monkey::*act)();
  };
  constexpr Habit kHabits[] = {
      {28, &Monkey::tap},   {22, &Monkey::drag}, {28, &Monkey::useAnyFinger},  {3, &Monkey::cancel},
      {12, &Monkey::pause}, {1, &Monkey::back},  {1, &Monkey::leaveAndReturn}, {5, &Monkey::sendCallback},
  };
  game_.setInBackground(false);
  for (long event = 0; event < events; ++event) {
    const Habit* habit = kHabits;
    for (int roll = below(100); roll >= habit->percent; ++habit) roll -= habit->percent;
    (this->*habit->act)();
  }
  game_.cancelFingers();
}

// Taps and drags use a finger of their own, so they also happen while others are down.
void Monkey::tap() {
  const Vec2 point = somewhere();
  game_.touch(TouchPhase::Began, point, kFingers);
  game_.touch(TouchPhase::Ended, point, kFingers);
}

void Monkey::drag() {
  const Vec2 from = somewhere();
  const Vec2 to = somewhere();
  const int steps = 1 + below(kMostDragSteps);
  game_.touch(TouchPhase::Began, from, kFingers);
  for (int step = 1; step <= steps; ++step) {
    game_.touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)),
                kFingers);
  }
  game_.touch(TouchPhase::Ended, to, kFingers);
}

void Monkey::useAnyFinger() {
  const int finger = below(kFingers);
  const auto down = game_.fingers().find(finger);
  if (down == game_.fingers().end()) {
    game_.touch(TouchPhase::Began, somewhere(), finger);
  } else if (below(2)) {
    game_.touch(TouchPhase::Moved, somewhere(), finger);
  } else {
    game_.touch(TouchPhase::Ended, down->second, finger);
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
  const auto& callback = callbacks[below(callbacks.size())];
  deliverNativeCallback(callback.className, callback.method);
  game_.frame();
}

Vec2 Monkey::anywhereIn(const Rect& area) {
  std::uniform_real_distribution<float> share;
  return {area.left + area.width() * share(chance_), area.bottom + area.height() * share(chance_)};
}

Vec2 Monkey::somewhere() {
  const auto inWindow = [this](Node& node) { return node.getWorldBox().intersection(game_.window()); };
  const auto things = sight::findAllIf(sight::stage(), [&](Node& node) { return !inWindow(node).isEmpty(); });
  return anywhereIn(things.empty() || below(4) == 0 ? game_.window() : inWindow(*things[below(things.size())]));
}

}  // namespace sb

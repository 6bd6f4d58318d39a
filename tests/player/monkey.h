#pragma once

#include <random>

#include "player/game.h"

namespace sb {

/// A small child's hands: taps, drags, second fingers, cancels, waits, the back key, the background and callbacks
/// from the host, in an order that follows the seed and makes no sense.
class Monkey {
 public:
  explicit Monkey(Game& game) : game_(game), chance_(game.options().seed.value_or(0)) {}

  /// Afterwards no finger is down and the game is in the foreground.
  void run(long events);

 private:
  void tap();
  void drag();
  void useAnyFinger();
  void cancel() { game_.cancelFingers(); }
  void pause();
  void back() { game_.back(); }
  void leaveAndReturn();
  void sendCallback();

  int below(size_t count) { return static_cast<int>(chance_() % count); }
  Vec2 anywhereIn(const Rect& area);
  /// Mostly on something that is shown, since most of a window does nothing.
  Vec2 somewhere();

  Game& game_;
  std::mt19937 chance_;
};

}  // namespace sb

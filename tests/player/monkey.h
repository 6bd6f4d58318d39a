#pragma once

#include <random>

#include "player/hand.h"

namespace sb {

/// A small child's hands: taps, drags, scribbles, second fingers, cancels, waits, the back key, the background and
/// callbacks from the host, in an order that follows the seed and makes no sense. It aims at things that are shown and
/// at the spots that `model` has just touched, since most of a window does nothing.
class Monkey {
 public:
  /// Whether a finger that is lifted from the bar's home, map or next button presses it, or slips off.
  enum class Exits { Taken, Shunned };

  explicit Monkey(const Hand& model) : game_(model.game()), model_(model), chance_(game_.options().seed.value_or(0)) {}

  /// Takes over the fingers that are down. Afterwards none is, and the game is in the foreground.
  void run(long events, Exits exits = Exits::Taken);
  /// Since it was made.
  long eventsSent() const { return eventsSent_; }

  /// From 0 to `count` - 1.
  int below(size_t count) { return static_cast<int>(chance_() % count); }

 private:
  void tap();
  void drum();
  void drag();
  void scribble();
  void useAnyFinger();
  void cancel() { game_.cancelFingers(); }
  void pause();
  void look() { game_.draw(); }
  void back() { game_.back(); }
  void leaveAndReturn();
  void sendCallback();

  void tapAt(Vec2 point);
  /// A finger that is down, or else a new one.
  int holdSomething();
  void slide(int finger, Vec2 to);
  void lift(int finger);

  Vec2 anywhereIn(const Rect& area);
  Vec2 somewhere();
  /// Where a finger goes to bring what it carries somewhere.
  Vec2 destination();

  Game& game_;
  const Hand& model_;
  std::mt19937 chance_;
  Exits exits_ = Exits::Taken;
  long eventsSent_ = 0;
};

}  // namespace sb

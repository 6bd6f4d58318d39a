#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "player/game.h"

namespace sb {

/// The scripted player cannot go on; the message says why.
class Stuck : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One finger that moves at a child's pace and never leaves the window. Every gesture runs the game's frames while it
/// lasts, so nodes may be gone afterwards: look again, or hold them as `Weak`.
class Hand {
 public:
  /// Points a second.
  static constexpr float kPace = 900;

  explicit Hand(Game& game) : game_(game) {}

  Game& game() const { return game_; }

  void wait(double seconds) { game_.wait(seconds); }
  /// Throws Stuck, naming `what`, when it has not come true within the limit.
  void waitUntil(std::string_view what, const std::function<bool()>& isTrue, double limit = 30);

  /// Inside the window, and under neither the notch, the banner nor the button bar.
  bool isFree(Vec2 point) const;
  /// The free point of the node's box that is nearest to its middle, if there is one.
  std::optional<Vec2> reach(const Node* node) const;

  /// Throws Stuck for a point outside the window.
  void press(Vec2 point);
  /// Presses where `reach` says; throws Stuck when the node is null or out of reach.
  void press(const Node* node);
  /// In a straight line, one touch event a frame. The finger stops at the window's edge.
  void moveTo(Vec2 point, float pace = kPace);
  /// Zigzags over an area, in rows `spacing` apart, until it is covered or `isDone` says so.
  void sweep(const Rect& area, float spacing, const std::function<bool()>& isDone = {});
  void release();
  Vec2 position() const { return position_; }
  /// The last few points at which it pressed or let go.
  const std::deque<Vec2>& recentSpots() const { return recentSpots_; }

  /// `from` is a point or a node.
  template <class From>
  void tap(const From& from) {
    press(from);
    wait(kTapSeconds);
    release();
  }
  template <class From>
  void drag(const From& from, Vec2 to, float pace = kPace) {
    press(from);
    moveTo(to, pace);
    release();
  }
  /// Presses at the first point and releases at the last.
  void trace(const std::vector<Vec2>& path, float pace = kPace);

 private:
  static constexpr double kTapSeconds = 0.05;

  void rememberSpot();

  Game& game_;
  Vec2 position_{0, 0};
  std::deque<Vec2> recentSpots_;
};

}  // namespace sb

#pragma once

#include <functional>

#include "engine/core/geometry.h"

namespace sb {

/// One finger at one moment, in window points.
struct Touch {
  int id = 0;
  Vec2 location{0, 0};
  Vec2 previous{0, 0};
  Vec2 start{0, 0};
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class Key { Back = 6 };

/// How a node takes touches. `began` answers true to claim the finger; only then do the other three hear of it.
struct TouchListener {
  std::function<bool(const Touch&)> began = {};
  std::function<void(const Touch&)> moved = {};
  std::function<void(const Touch&)> ended = {};
  std::function<void(const Touch&)> cancelled = {};
  /// Negative priorities are asked first, lowest first; at 0, nodes are asked from the front to the back.
  int priority = 0;
  /// Whether a claimed touch is kept from the listeners behind.
  bool swallows = true;
};

}  // namespace sb

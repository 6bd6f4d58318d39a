/*
 * Converts a pixel to a point of the game, filters and clamps it, and passes it to the Director.
 */
#include "host/common/surface_touch.h"

#include <algorithm>

#include "engine/director.h"

namespace sb {

void touchSurface(const Viewport& viewport, TouchPhase phase, int finger, Vec2 pixel) {
  const Rect window = Rect::of(viewport.points());
  const Vec2 point = viewport.toPoints(pixel);
  // Only the start is filtered: later phases must get through from outside too, or the game would
  // miss the finger lifting.
  if (phase == TouchPhase::Began && !window.contains(point)) return;
  Director::getInstance()->touch(phase, finger,
                                 {std::clamp(point.x, 0.0f, window.right), std::clamp(point.y, 0.0f, window.top)});
}

}  // namespace sb

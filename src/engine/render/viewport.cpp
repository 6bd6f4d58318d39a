/*
 * Fits a size in points onto a pixel surface and converts surface pixels back to points.
 */
#include "engine/render/viewport.h"

#include <algorithm>
#include <cmath>

namespace sb {

Viewport::Viewport(Size points, int surfaceWidth, int surfaceHeight) : points_(points) {
  // 800x600 points on 1920x1080 give min(2.4, 1.8) = 1.8, so 1440x1080 pixels with x = 240.
  const float scale = std::min(surfaceWidth / points.width, surfaceHeight / points.height);
  pixels_.width = std::max(static_cast<int>(std::lround(points.width * scale)), 1);
  pixels_.height = std::max(static_cast<int>(std::lround(points.height * scale)), 1);
  pixels_.x = (surfaceWidth - pixels_.width) / 2;
  pixels_.y = (surfaceHeight - pixels_.height) / 2;
}

Vec2 Viewport::toPoints(Vec2 pixel) const {
  // Surface rows count downwards and points upwards, hence the subtraction.
  return {(pixel.x - pixels_.x) * points_.width / pixels_.width,
          points_.height - (pixel.y - pixels_.y) * points_.height / pixels_.height};
}

}  // namespace sb

#pragma once

#include "engine/core/geometry.h"
#include "engine/render/image.h"

namespace sb {

/// Where the window's points lie on a surface of any size: as large as fits, centred, with bars on two sides.
class Viewport {
 public:
  Viewport() = default;
  Viewport(Size points, int surfaceWidth, int surfaceHeight);
  /// Stretches the points over exactly these pixels.
  Viewport(Size points, const PixelRect& pixels) : points_(points), pixels_(pixels) {}

  Size points() const { return points_; }
  /// Rows count from the top of the surface.
  const PixelRect& pixels() const { return pixels_; }
  float pixelsPerPoint() const { return static_cast<float>(pixels_.width) / points_.width; }
  /// Across and up, for a surface onto which the points may be stretched.
  Vec2 pixelsPerPointEachWay() const { return {pixelsPerPoint(), static_cast<float>(pixels_.height) / points_.height}; }

  /// Converts a place on the surface, such as the pointer's, measured in pixels from its top-left corner.
  Vec2 toPoints(Vec2 pixel) const;

 private:
  Size points_{1, 1};
  PixelRect pixels_{0, 0, 1, 1};
};

}  // namespace sb

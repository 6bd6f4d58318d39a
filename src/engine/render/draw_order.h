#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/packed_pixel.h"

namespace sb {

/// Finds an order for a frame's pictures that needs fewer draw calls and looks the same. A software driver pays for
/// each draw call on the window about what a picture of 200 by 200 pixels costs, and a screen is full of small
/// pictures on textures of their own that follow each other in turn, as the glow, the candle and the flame of each of
/// a row of candles do. Each picture goes right after the last one before it that is drawn by the same call, when it
/// touches none of the pictures between: blending changes only the pixels that both of two pictures touch.
class DrawOrder {
 public:
  struct Picture {
    /// Pictures with the same texture and clip that follow each other are drawn in one call. Only those with the
    /// same tint too are brought together, since a call of many tints takes the driver's slowest route.
    const void* texture = nullptr;
    PackedPixel tint = 0;
    Rect clip;
    /// The window pixels that it may touch.
    Rect bounds;
  };

  /// The places in `frame` in the order to draw them. It lasts until the next call.
  std::span<const std::size_t> order(std::span<const Picture> frame);

 private:
  std::vector<std::size_t> order_;
};

}  // namespace sb

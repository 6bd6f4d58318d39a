#pragma once

#include <span>

#include "engine/render/image.h"
#include "engine/render/packed_pixel.h"

namespace sb {

/// Searched in squares of this many pixels a side, which finds a block close enough to the largest in a small part of
/// the time that a search pixel by pixel takes.
inline constexpr int kOpaqueSquare = 8;

/// The largest block of whole squares of wholly opaque pixels among `width` by `height` premultiplied ones, rows first
/// from the top; of several as large, the first from the top. Empty if there is none.
PixelRect largestOpaqueBlock(std::span<const PackedPixel> pixels, int width, int height);

}  // namespace sb

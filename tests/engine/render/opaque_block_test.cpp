/*
 * Checks the search for the largest fully opaque rectangle of a picture, which is made up of whole
 * 8 by 8 squares counted from its first pixel.
 */
#include "engine/render/opaque_block.h"

#include <gtest/gtest.h>

#include <vector>

namespace sb {
namespace {

constexpr PackedPixel kOpaque = packPixel(10, 20, 30, 255);
// Differs from the opaque paint in alpha alone, by one step, so that a nearly opaque pixel is told
// apart.
constexpr PackedPixel kNearly = packPixel(10, 20, 30, 254);

/// `width` by `height` of `ground`, with each block of `blocks` set to `paint`, in order.
std::vector<PackedPixel> picture(int width, int height, PackedPixel ground,
                                 const std::vector<std::pair<PixelRect, PackedPixel>>& blocks) {
  std::vector<PackedPixel> pixels(static_cast<std::size_t>(width) * height, ground);
  for (const auto& [block, paint] : blocks) {
    for (int y = block.y; y < block.y + block.height; ++y) {
      for (int x = block.x; x < block.x + block.width; ++x) pixels[static_cast<std::size_t>(y) * width + x] = paint;
    }
  }
  return pixels;
}

TEST(OpaqueBlockTest, IsTheLargestBlockOfWholeSquaresOfOpaquePixels) {
  const struct {
    const char* name;
    int width, height;
    PackedPixel ground;
    std::vector<std::pair<PixelRect, PackedPixel>> blocks;
    PixelRect expected;
  } cases[] = {
      {"all opaque", 16, 16, kOpaque, {}, {0, 0, 16, 16}},
      {"none", 16, 16, kNearly, {}, {}},
      {"one block", 40, 32, 0, {{{8, 8, 24, 16}, kOpaque}}, {8, 8, 24, 16}},
      {"off the squares", 40, 32, 0, {{{3, 5, 26, 16}, kOpaque}}, {8, 8, 16, 8}},
      {"squares cut short at the edges", 20, 20, kOpaque, {}, {0, 0, 16, 16}},
      {"the larger arm of an L", 56, 48, 0, {{{0, 0, 16, 48}, kOpaque}, {{0, 32, 56, 16}, kOpaque}}, {0, 32, 56, 16}},
      {"split by a pixel not quite opaque", 64, 16, kOpaque, {{{20, 3, 1, 1}, kNearly}}, {24, 0, 40, 16}},
  };
  for (const auto& [name, width, height, ground, blocks, expected] : cases) {
    EXPECT_EQ(largestOpaqueBlock(picture(width, height, ground, blocks), width, height), expected) << name;
  }
}

}  // namespace
}  // namespace sb

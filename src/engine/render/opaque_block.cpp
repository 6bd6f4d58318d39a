#include "engine/render/opaque_block.h"

#include <cstdint>
#include <vector>

namespace sb {
namespace {

// Whether each square of a band of rows is wholly opaque, from the AND of the alphas of each of its columns.
void opaqueSquares(const PackedPixel* band, int width, std::vector<std::uint32_t>& columns,
                   std::vector<bool>& squares) {
  columns.assign(static_cast<std::size_t>(width), 0xff);
  for (int row = 0; row < kOpaqueSquare; ++row) {
    const PackedPixel* line = band + static_cast<std::size_t>(row) * width;
    for (int x = 0; x < width; ++x) columns[x] &= alphaOf(line[x]);
  }
  for (std::size_t square = 0; square < squares.size(); ++square) {
    std::uint32_t all = 0xff;
    for (int x = 0; x < kOpaqueSquare; ++x) all &= columns[square * kOpaqueSquare + x];
    squares[square] = all == 0xff;
  }
}

}  // namespace

// Band by band, each column of squares' count of opaque squares ending in the band is a histogram; the largest block
// that ends in the band is the largest rectangle under it, which one pass with a stack of rising columns finds.
PixelRect largestOpaqueBlock(std::span<const PackedPixel> pixels, int width, int height) {
  const int across = width / kOpaqueSquare;
  PixelRect best;
  std::vector<std::uint32_t> columns;
  std::vector<bool> squares(static_cast<std::size_t>(across));
  // One more column, always 0, closes every rectangle still open at the end of a band.
  std::vector<int> heights(static_cast<std::size_t>(across) + 1, 0);
  std::vector<int> rising;
  for (int band = 0; band < height / kOpaqueSquare; ++band) {
    opaqueSquares(pixels.data() + static_cast<std::size_t>(band) * kOpaqueSquare * width, width, columns, squares);
    for (int x = 0; x < across; ++x) heights[x] = squares[x] ? heights[x] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= across; ++x) {
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int tallest = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if ((x - left) * tallest * kOpaqueSquare * kOpaqueSquare > best.width * best.height) {
          best = {left * kOpaqueSquare, (band - tallest + 1) * kOpaqueSquare, (x - left) * kOpaqueSquare,
                  tallest * kOpaqueSquare};
        }
      }
      rising.push_back(x);
    }
  }
  return best;
}

}  // namespace sb

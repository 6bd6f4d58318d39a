/*
 * Works out which parts of a picture stay in view under the opaque blocks that come after it. Each
 * later block is cut from the pieces that the earlier ones left, compared in window points but cut
 * in fractions of the picture. An empty result means that nothing of it shows.
 */
#include "engine/render/covers.h"

#include <optional>
#include <utility>

namespace sb {
namespace {

bool holds(const Rect& outer, const Rect& inner) {
  return outer.left <= inner.left && outer.bottom <= inner.bottom && outer.right >= inner.right &&
         outer.top >= inner.top;
}

// The bands of `piece` below and above `hole`, then those beside it, which `hole` lies within.
void cutRound(const Rect& piece, const Rect& hole, std::vector<Rect>& pieces) {
  if (hole.bottom > piece.bottom) pieces.push_back({piece.left, piece.bottom, piece.right, hole.bottom});
  if (hole.top < piece.top) pieces.push_back({piece.left, hole.top, piece.right, piece.top});
  // The side pieces span only the height of the hole, so no two pieces overlap and no pixel is
  // blended twice.
  if (hole.left > piece.left) pieces.push_back({piece.left, hole.bottom, hole.left, hole.top});
  if (hole.right < piece.right) pieces.push_back({hole.right, hole.bottom, piece.right, hole.top});
}

}  // namespace

const std::vector<Rect>& Covers::uncovered(std::size_t at, const Rect& shown, const Affine& toWindow) {
  pieces_.assign(1, shown);
  const bool upright = toWindow.xAxis.y == 0 && toWindow.yAxis.x == 0;
  const std::optional<Affine> toFractions = toWindow.inverse();
  for (const Block& cover : blocks_) {
    if (cover.at <= at) continue;
    cut_.clear();
    for (const Rect& piece : pieces_) {
      const Rect box = toWindow.apply(piece);
      if (holds(cover.block, box)) continue;
      if (!upright || !toFractions || box.intersection(cover.block).isEmpty()) {
        cut_.push_back(piece);
      } else {
        // The intersection keeps the hole inside the piece, as `cutRound` requires.
        cutRound(piece, toFractions->apply(cover.block).intersection(piece), cut_);
      }
    }
    std::swap(pieces_, cut_);
  }
  return pieces_;
}

}  // namespace sb

/*
 * Dissolves a subtree by drawing a still of it in shrinking tiles. dissolve() starts a tween that
 * drives progress_, and drawTree() goes by that: the live subtree at 0, the tiles in between,
 * nothing from 1 on. The still is taken at the first frame in between and kept for the rest.
 */
#include "engine/widget/tiled_fade.h"

#include <algorithm>

#include "engine/action/actions.h"
#include "engine/render/renderer.h"

namespace sb {
namespace {

// The share of the whole dissolve that one tile takes to shrink.
constexpr float kTileShare = 0.35f;

}  // namespace

void TiledFade::dissolve(float seconds, int columns, int rows) {
  // At least one of each, because the tile size divides by them.
  columns_ = std::max(columns, 1);
  rows_ = std::max(rows, 1);
  // Makes a repeated dissolve take a new still.
  still_ = nullptr;
  run(tween(seconds, [this](Node&, float progress) { progress_ = progress; }));
}

void TiledFade::drawTree(Renderer& renderer, const DrawState& state) {
  if (progress_ <= 0) return Node::drawTree(renderer, state);
  if (progress_ >= 1) return;
  if (!still_) takeStill(renderer, state);

  const Rect window = Rect::of(renderer.viewport().points());
  const Vec2 tile = 1.0f / Vec2(columns_, rows_);
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const Vec2 center = (Vec2(column, row) + 0.5f) * tile;
      const Vec2 reach = tile * tileScale(column, row) / 2.0f;
      renderer.draw(*still_, window, {}, {},
                    {center.x - reach.x, center.y - reach.y, center.x + reach.x, center.y + reach.y});
    }
  }
}

void TiledFade::takeStill(Renderer& renderer, const DrawState& state) {
  const Viewport viewport = renderer.viewport();
  still_ = make<Texture>(viewport.pixels().width, viewport.pixels().height);
  // Calls the base version, since the override would draw tiles and not the subtree.
  renderer.drawInto(*still_, viewport.points(), [&] { Node::drawTree(renderer, state); });
}

// Tiles on one diagonal shrink together. With 4 columns and 3 rows the last diagonal is 5: tile
// (0, 0) shrinks from progress 0 to 0.35, tile (3, 2) from 0.65 to 1. The lower bound of 1 avoids
// dividing by zero for a single tile.
float TiledFade::tileScale(int column, int row) const {
  const int lastDiagonal = std::max(columns_ + rows_ - 2, 1);
  const float start = (1 - kTileShare) * static_cast<float>(column + row) / static_cast<float>(lastDiagonal);
  return 1 - std::clamp((progress_ - start) / kTileShare, 0.0f, 1.0f);
}

}  // namespace sb

/*
 * Lays out frames in a grid on one texture, left to right and then down. The constructor fixes the
 * scale and the cell size for a given number of columns and rows, each shot fills the next cell,
 * and toImage reads the texture back. Shots beyond the grid would land below the texture.
 */
#include "preview/film_strip.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/widget/text.h"

namespace sb {
namespace {

constexpr float kLongestSide = 1560;
constexpr float kLabelHeight = 18;
constexpr float kGap = 4;
constexpr Color kFilm{60, 62, 74};

Ref<Texture> whiteTexture() {
  Image pixel(1, 1);
  std::ranges::fill(pixel.bytes(), 255);
  return make<Texture>(pixel);
}

}  // namespace

// The order of the members matters: the cell needs the scale, and the strip needs the cell. A view
// of 520 by 520 in 6 columns and 1 row is halved, which gives cells of 264 by 278; gaps and labels
// come on top of the longest side.
FilmStrip::FilmStrip(Rect view, int columns, int rows, Color backdrop)
    : view_(view),
      columns_(columns),
      scale_(std::min({1.0f, kLongestSide / columns / view.width(), kLongestSide / rows / view.height()})),
      cell_{std::ceil(view.width() * scale_) + kGap, std::ceil(view.height() * scale_) + kLabelHeight},
      backdrop_(backdrop),
      white_(whiteTexture()),
      strip_(make<Texture>(static_cast<int>(cell_.width) * columns, static_cast<int>(cell_.height) * rows)) {}

void FilmStrip::shoot(Node& scene, const std::string& label) {
  // The y axis points up, so the first row has the highest corner.
  const Vec2 corner{cell_.width * (shots_ % columns_), strip_->size().height - cell_.height * (shots_ / columns_ + 1)};
  ++shots_;
  // Takes the lower left corner of the view to the spot just above the label.
  const Affine toStrip{.xAxis = {scale_, 0},
                       .yAxis = {0, scale_},
                       .origin = corner + Vec2{kGap / 2, kLabelHeight} - scale_ * Vec2{view_.left, view_.bottom}};
  const auto caption = make<Text>(label, TextStyle{.fontSize = 12}, Size{cell_.width - kGap, kLabelHeight});
  caption->setPosition(corner + Vec2{cell_.width, kLabelHeight} / 2.0f);

  Renderer& renderer = Renderer::getInstance();
  renderer.drawInto(*strip_, strip_->size(), [&] {
    renderer.draw(*white_, Rect::of(cell_), {.origin = corner}, {.tint = kFilm});
    renderer.draw(*white_, view_, toStrip, {.tint = backdrop_});
    // Keeps whatever reaches beyond the view out of the label and the neighbouring cells.
    renderer.clipped(toStrip.apply(view_), [&] { scene.render(renderer, {.toWorld = toStrip}); });
    caption->render(renderer, {});
  });
}

Image FilmStrip::toImage() const {
  return Renderer::getInstance().read(*strip_);
}

}  // namespace sb

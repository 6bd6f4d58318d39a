#include "engine/widget/text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"

namespace sb {
namespace {

// Finer than the surface, so that letters stay crisp between pixels and under the scale that fits a screen to the
// window. In halves, so that resizing the window seldom calls for new pixels.
float densityFor(const Viewport& viewport) {
  constexpr float kOversampling = 1.5f;
  constexpr float kFinest = 3;
  return std::clamp(std::round(2 * kOversampling * viewport.pixelsPerPoint()) / 2, 1.0f, kFinest);
}

// `part` of `whole` in fractions of it, as the Renderer takes parts of a picture.
Rect fractionsOf(const Rect& part, const Rect& whole) {
  return {(part.left - whole.left) / whole.width(), (part.bottom - whole.bottom) / whole.height(),
          (part.right - whole.left) / whole.width(), (part.top - whole.bottom) / whole.height()};
}

}  // namespace

Text::Text(std::string_view text, const TextStyle& style, Size box) : string_(text), style_(style), box_(box) {
  setAnchor({0.5f, 0.5f});
  layOutAnew();
}

void Text::setString(std::string_view text) {
  reveal(std::string::npos);
  if (text == string_) return;
  string_ = text;
  layOutAnew();
}

void Text::reveal(std::size_t bytes) {
  if (bytes >= string_.size()) bytes = std::string::npos;
  if (bytes != revealed_) shown_.reset();
  revealed_ = bytes;
}

void Text::setStyle(const TextStyle& style) {
  style_ = style;
  layOutAnew();
}

void Text::setContentSize(Size box) {
  box_ = box;
  layOutAnew();
}

void Text::layOutAnew() {
  layout_.reset();
  density_.reset();
  shown_.reset();
  const bool followsText = !string_.empty() && (box_.width <= 0 || box_.height <= 0);
  Node::setContentSize(followsText ? layout().size() : box_);
}

const TextLayout& Text::layout() {
  if (!layout_) layout_.emplace(string_, style_, box_);
  return *layout_;
}

void Text::draw(Renderer& renderer, const DrawState& state) {
  if (getRevealed().empty()) return;
  if (const float density = densityFor(renderer.viewport()); density_ != density) rasterise(density);
  if (!shown_) shown_ = layout().shownParts(revealed_, place_);
  for (const Rect& part : *shown_) {
    renderer.draw(*texture_, place_, state.toWorld, {state.tint, state.opacity}, fractionsOf(part, place_));
  }
}

void Text::rasterise(float density) {
  const TextLayout::Raster raster = layout().rasterise(density);
  texture_ = make<Texture>(raster.image);
  place_ = raster.place;
  density_ = density;
  shown_.reset();
}

}  // namespace sb

/*
 * Shows a texture over the node's content box. Whether it comes from the cache, another sprite or
 * a painted image, each change goes through adopt(), which also takes over the size and ends
 * painting mode.
 */
#include "engine/scene/sprite.h"

#include <utility>

#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace sb {

Sprite::Sprite() {
  setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(std::string_view picture) : Sprite() {
  setPicture(picture);
}

Sprite::Sprite(Ref<Texture> texture) : Sprite() {
  setTexture(std::move(texture));
}

void Sprite::setPicture(std::string_view path) {
  adopt(TextureCache::getInstance().get(path));
  picture_ = path;
}

void Sprite::setTexture(Ref<Texture> texture) {
  adopt(std::move(texture));
  picture_.clear();
}

void Sprite::setPictureOf(const Sprite& other) {
  adopt(other.texture_);
  picture_ = other.picture_;
}

void Sprite::showPainting(const Image& image) {
  // While the flag is set, the texture was made here for painting, so updating it leaves the
  // cached ones alone.
  if (painting_) {
    texture_->update(image);
    adopt(texture_);
  } else {
    adopt(make<Texture>(image));
  }
  // Set last, since adopt() clears it.
  painting_ = true;
}

void Sprite::adopt(Ref<Texture> texture) {
  texture_ = std::move(texture);
  painting_ = false;
  if (texture_) setContentSize(texture_->size());
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
  drawPart(renderer, state, kWholePicture);
}

void Sprite::drawPart(Renderer& renderer, const DrawState& state, Rect part) {
  if (!texture_) return;
  Rect place = Rect::of(getContentSize());
  if (flippedX_) {
    // Swapped edges mirror the picture, so the part is mirrored too and stays in place: 0 to 0.25
    // becomes 0.75 to 1, counted from the right edge.
    std::swap(place.left, place.right);
    part = {1 - part.right, part.bottom, 1 - part.left, part.top};
  }
  if (flippedY_) {
    std::swap(place.bottom, place.top);
    part = {part.left, 1 - part.top, part.right, 1 - part.bottom};
  }
  renderer.draw(*texture_, place, state.toWorld, {state.tint, state.opacity, blend_, /*smooth=*/true}, part);
}

}  // namespace sb

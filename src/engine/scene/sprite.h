#pragma once

#include <string>
#include <string_view>

#include "engine/render/paint.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace sb {

/// A node that shows a picture, stretched over its content size and anchored at its centre. It takes the size of
/// each new picture; one that is missing draws nothing and leaves the size as it was.
class Sprite : public Node {
 public:
  Sprite();
  explicit Sprite(std::string_view picture);
  explicit Sprite(Ref<Texture> texture);

  /// A resource path, or the full path of a file.
  void setPicture(std::string_view path);
  /// The path last set; empty after `setTexture`.
  const std::string& getPicture() const { return picture_; }

  /// Null for an empty sprite.
  const Ref<Texture>& getTexture() const { return texture_; }
  void setTexture(Ref<Texture> texture);
  /// Shows what another sprite shows, on the same texture.
  void setPictureOf(const Sprite& other);

  /// Shows pixels that are being painted, until the next picture is set. They go to a texture of the sprite's own,
  /// which later calls reuse; the cached picture is not touched.
  void showPainting(const Image& image);

  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }
  /// Mirrors the picture, but not the children.
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  Blend getBlend() const { return blend_; }
  void setBlend(Blend blend) { blend_ = blend; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
  /// Draws only a part of the content, given in fractions of its size.
  void drawPart(Renderer& renderer, const DrawState& state, Rect part);

 private:
  void adopt(Ref<Texture> texture);

  std::string picture_;
  Ref<Texture> texture_;
  bool painting_ = false;
  bool flippedX_ = false;
  bool flippedY_ = false;
  Blend blend_ = Blend::Normal;
};

}  // namespace sb

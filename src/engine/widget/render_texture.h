#pragma once

#include <filesystem>

#include "engine/scene/sprite.h"

namespace sb {

/// A picture, transparent at first, into which nodes can be drawn at any time. It stands for the window from the
/// bottom-left corner on, a pixel to a point. As a node it shows that picture, centred on its position.
class RenderTexture : public Node {
 public:
  /// Each side is cut to whole points.
  explicit RenderTexture(Size size);

  /// Draws a subtree, at once and over what is there, where it is on screen. Its ancestors only place it: it makes
  /// no difference if they are hidden, faded or clip it.
  void capture(Node& node);
  void clear();

  Image toImage() const;
  /// Replaces the file in one step, and has the texture cache forget that path. False if it could not be written.
  [[nodiscard]] bool savePng(const std::filesystem::path& file) const;

  /// What shows the picture; it is not one of the children.
  Sprite* getSprite() const { return sprite_; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  Ref<Texture> texture_;
  Ref<Sprite> sprite_;
};

}  // namespace sb

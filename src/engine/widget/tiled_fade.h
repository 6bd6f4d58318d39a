#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace sb {

/// A node whose subtree can dissolve: the window is cut into tiles of a still picture of it, and they shrink away in
/// a sweep from the bottom-left corner to the top-right one. Until then it is a plain node.
class TiledFade : public Node {
 public:
  /// Runs the dissolve, after which the subtree stays unseen.
  void dissolve(float seconds, int columns, int rows);

 protected:
  void drawTree(Renderer& renderer, const DrawState& state) override;

 private:
  void takeStill(Renderer& renderer, const DrawState& state);
  /// From 1, whole, to 0, gone.
  float tileScale(int column, int row) const;

  int columns_ = 1;
  int rows_ = 1;
  float progress_ = 0;
  Ref<Texture> still_;
};

}  // namespace sb

#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/sprite.h"
#include "shell/singleton.h"
#include "toolkit/brush/draw_image_manager.h"

namespace sb {

/// The painter's soft brush.
class DrawCoverManager : public DrawImageManager {
 protected:
  /// Answers whether it reached any pixel.
  bool cover(Image& init, const Image& draw) const;
};

/// The painter's hard brush.
class DrawCopyManager : public DrawCoverManager {
 protected:
  /// Answers whether it reached any pixel.
  bool copy(Image& init, const Image& draw) const;
};

/// The one painter: it brushes a draw picture into an init picture along the finger's path, and shows the result on
/// the sprite that stands for the init picture.
class DrawManager : public DrawCopyManager, public Singleton<DrawManager> {
 public:
  /// A stroke starts at this world point.
  void onDrawBegan(Vec2 point) { lastPoint_ = point; }
  /// One step of the stroke, to a world point; with `isAuto`, also along the line from the last one. Paints nothing
  /// without a sprite, or if the draw picture is missing or of another size. The paint shows every third step.
  void drawImage(Sprite* sprite, Vec2 point, std::string_view initFile, std::string_view drawFile, DRAWTYPE type,
                 int radius, bool isAuto = true);

 private:
  /// Paint that its sprite does not show yet.
  struct Unseen {
    Weak<Sprite> sprite;
    /// What the sprite showed then; if it has been given another picture since, the paint is out of date.
    Weak<Texture> texture;
    const Image* image;
  };

  void refresh(Sprite& sprite, const Image& image, bool changed);

  Vec2 lastPoint_{0, 0};
  /// Steps since paint was last shown.
  int drawLockNum_ = 0;
  std::vector<Unseen> unseen_;
};

}  // namespace sb

#pragma once

#include <string>

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace sb {

/// A picture of labelled frames in rows, shrunk as far as it takes to fit on a screen.
class FilmStrip {
 public:
  /// Every frame shows the part `view` of the world.
  FilmStrip(Rect view, int columns, int rows, Color backdrop);

  /// Draws the scene as it is now into the next frame.
  void shoot(Node& scene, const std::string& label);
  Image toImage() const;

 private:
  Rect view_;
  int columns_;
  float scale_;
  Size cell_;
  Color backdrop_;
  Ref<Texture> white_;
  Ref<Texture> strip_;
  int shots_ = 0;
};

}  // namespace sb

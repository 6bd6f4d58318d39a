#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/image.h"

namespace sb {

enum class DRAWTYPE {
  /// The draw picture replaces the init picture under the brush.
  Copy = 0,
  /// The draw picture is blended in: fully at the brush's centre, not at all at its rim.
  Cover = 1,
};

/// One area of a brush step, in pixels of the init picture with y upward. Both ends of each range are included.
struct DrawRect {
  int left = 0;
  int right = 0;
  int bottom = 0;
  int top = 0;
  int centreX = 0;
  int centreY = 0;
  /// Only the pixels strictly within the brush's radius of the centre belong to the area.
  bool isCircle = false;
};

/// The painter's data: the decoded pictures, and the brush and the areas of the step that is being painted.
class DrawImageManager {
 public:
  /// The picture that is painted on, decoded on first use. It keeps its paint until `clearDrawImage`.
  Image& getInitImageIcon(std::string_view file);
  /// The picture that paint is taken from; apart from the init picture of the same file.
  const Image& getDrawImageIcon(std::string_view file);
  /// Undoes all painting on that file's picture. Sprites go on showing what they show.
  void clearDrawImage(std::string_view file);

 protected:
  /// Some neighbouring pixels of one row of both pictures.
  struct Run {
    std::uint8_t* init;
    const std::uint8_t* draw;
    int length;
    /// From the area's centre to the first pixel.
    int dx;
    int dy;
  };

  /// Lays out the areas of a step between two points of the picture: the brush at `to` and, with `isAuto`, strips
  /// across the line from `from`.
  void layOutStep(Vec2 from, Vec2 to, DRAWTYPE type, int radius, bool isAuto);
  int getRadius() const { return radius_; }

  /// Hands over the pixels of each area in turn; the pictures must be of one size. Answers whether there were any.
  template <class Paint>
  bool forEachRun(Image& init, const Image& draw, Paint paint) const;

 private:
  using Cache = std::map<std::string, Image, std::less<>>;

  static Image& lookUp(Cache& cache, std::string_view file);
  /// How far a row of the area reaches to either side of its centre; negative if the row is empty.
  int reachOfCircle(int dy) const;

  Cache initCache_;
  Cache drawCache_;
  std::vector<DrawRect> rects_;
  int radius_ = 0;
};

template <class Paint>
bool DrawImageManager::forEachRun(Image& init, const Image& draw, Paint paint) const {
  bool changed = false;
  for (const DrawRect& area : rects_) {
    // Row 0 of the picture is y = height, so y = 0 lies below it.
    for (int y = std::max(area.bottom, 1); y <= std::min(area.top, init.height()); ++y) {
      int left = std::max(area.left, 0);
      int right = std::min(area.right, init.width() - 1);
      if (area.isCircle) {
        const int reach = reachOfCircle(y - area.centreY);
        left = std::max(left, area.centreX - reach);
        right = std::min(right, area.centreX + reach);
      }
      if (left > right) continue;
      const int row = init.height() - y;
      paint(Run{init.pixel(left, row).data(), draw.pixel(left, row).data(), right - left + 1, left - area.centreX,
                y - area.centreY});
      changed = true;
    }
  }
  return changed;
}

}  // namespace sb

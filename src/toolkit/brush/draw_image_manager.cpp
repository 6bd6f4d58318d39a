/*
 * Caches decoded pictures and works out which areas a brush step covers. Separate caches keep
 * painting on a file's init picture from changing the draw picture of the same file. layOutStep
 * replaces the radius and the areas together, and must run before the rows are walked, which reads
 * both.
 */
#include "toolkit/brush/draw_image_manager.h"

#include <cmath>
#include <cstdlib>

namespace sb {
namespace {

/// How far the hard brush's strips reach along the line, to either side.
constexpr int kCopyPadding = 5;

DrawRect areaAround(Vec2 centre, int reachX, int reachY, bool isCircle) {
  const auto cut = [](float value, int offset) { return static_cast<int>(value + static_cast<float>(offset)); };
  return {.left = cut(centre.x, -reachX),
          .right = cut(centre.x, reachX),
          .bottom = cut(centre.y, -reachY),
          .top = cut(centre.y, reachY),
          .centreX = cut(centre.x, 0),
          .centreY = cut(centre.y, 0),
          .isCircle = isCircle};
}

Image decode(std::string_view file) {
  // A file that fails to load becomes an empty picture, which lookUp caches like any other.
  return Image::load(file).value_or(Image());
}

}  // namespace

Image& DrawImageManager::getInitImageIcon(std::string_view file) {
  return lookUp(initCache_, file);
}

const Image& DrawImageManager::getDrawImageIcon(std::string_view file) {
  return lookUp(drawCache_, file);
}

void DrawImageManager::clearDrawImage(std::string_view file) {
  // Assigning in place keeps references from getInitImageIcon valid.
  if (const auto entry = initCache_.find(file); entry != initCache_.end()) entry->second = decode(file);
}

Image& DrawImageManager::lookUp(Cache& cache, std::string_view file) {
  const auto entry = cache.find(file);
  return entry != cache.end() ? entry->second : cache.emplace(file, decode(file)).first->second;
}

void DrawImageManager::layOutStep(Vec2 from, Vec2 to, DRAWTYPE type, int radius, bool isAuto) {
  radius_ = radius;
  rects_.assign(1, areaAround(to, radius, radius, true));
  if (!isAuto) return;

  const int padding = type == DRAWTYPE::Copy ? kCopyPadding : 0;
  const Vec2 way = to - from;
  const int stepsX = std::abs(static_cast<int>(way.x));
  const int stepsY = std::abs(static_cast<int>(way.y));
  // Stepping along the longer axis leaves no gaps: from (0, 0) to (10, 5) gives 11 strips, the one
  // at step 4 centred on (4, 2).
  if (stepsX > stepsY) {
    for (int step = 0; step <= stepsX; ++step) {
      const float x = static_cast<float>(way.x > 0 ? step : -step);
      rects_.push_back(areaAround(from + Vec2{x, x * way.y / way.x}, padding, radius, false));
    }
  } else {
    for (int step = 0; step <= stepsY; ++step) {
      const float y = static_cast<float>(way.y > 0 ? step : -step);
      // Step 0 skips the division, as way.y may be 0 here.
      rects_.push_back(areaAround(step == 0 ? from : from + Vec2{y * way.x / way.y, y}, radius, padding, false));
    }
  }
}

int DrawImageManager::reachOfCircle(int dy) const {
  // The 1 keeps the rim out: radius 5 and dy 3 leave 15, so the reach is 3, not 4.
  const int room = radius_ * radius_ - dy * dy - 1;
  return room < 0 ? -1 : static_cast<int>(std::sqrt(room));
}

}  // namespace sb

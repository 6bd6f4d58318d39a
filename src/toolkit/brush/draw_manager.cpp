/*
 * Blends or copies pixels of a draw picture into an init picture as a stroke moves over a sprite.
 * drawImage converts the last and the current world point to the sprite's coordinates and has the
 * step laid out, then cover or copy changes the pixels run by run. refresh collects the changed
 * pictures and hands them to their sprites together, since that is the costly part.
 */
#include "toolkit/brush/draw_manager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sb {
namespace {

/// Showing paint uploads a whole picture, so it is not done at every step.
constexpr int kStepsPerRefresh = 3;

// The root is cut to a whole number, so an offset of (2, 2) gives 2, not 2.83. On an axis one term
// is zero and the sum is already exact.
int distanceOf(int dx, int dy) {
  return dx == 0 || dy == 0 ? std::abs(dx + dy) : static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace

bool DrawCoverManager::cover(Image& init, const Image& draw) const {
  const int radius = getRadius();
  return forEachRun(init, draw, [radius](Run run) {
    for (int i = 0; i < run.length; ++i) {
      // The weight falls from 1 at the centre to 0 at the radius and beyond. With radius 10 and
      // distance 5 it is 0.5, so 100 under a paint value of 200 becomes 150. The radius must not
      // be 0 here; drawImage sees to that.
      const int nearness = std::max(radius - distanceOf(run.dx + i, run.dy), 0);
      const float weight = static_cast<float>(nearness) / static_cast<float>(radius);
      for (int channel = 0; channel < Image::kBytesPerPixel; ++channel, ++run.init, ++run.draw) {
        *run.init = static_cast<std::uint8_t>((1 - weight) * *run.init + weight * *run.draw);
      }
    }
  });
}

bool DrawCopyManager::copy(Image& init, const Image& draw) const {
  return forEachRun(init, draw, [](Run run) { std::memcpy(run.init, run.draw, run.length * Image::kBytesPerPixel); });
}

void DrawManager::drawImage(Sprite* sprite, Vec2 point, std::string_view initFile, std::string_view drawFile,
                            DRAWTYPE type, int radius, bool isAuto) {
  if (!sprite) return;
  Image& init = getInitImageIcon(initFile);
  const Image& draw = getDrawImageIcon(drawFile);
  // The last point moves on even if this step paints nothing, so the next line starts from here.
  const auto from = sprite->tryToLocal(std::exchange(lastPoint_, point));
  const auto to = sprite->tryToLocal(point);

  bool changed = false;
  if (from && to && radius >= 1 && draw.width() == init.width() && draw.height() == init.height()) {
    layOutStep(*from, *to, type, radius, isAuto);
    changed = type == DRAWTYPE::Copy ? copy(init, draw) : cover(init, draw);
  }
  refresh(*sprite, init, changed);
}

void DrawManager::refresh(Sprite& sprite, const Image& image, bool changed) {
  // Steps that change nothing count too, so after three of them the next step that paints is shown
  // at once.
  ++drawLockNum_;
  if (!changed) return;
  // Each sprite keeps one entry, with its newest picture and texture.
  std::erase_if(unseen_, [&](const Unseen& paint) { return paint.sprite == &sprite; });
  unseen_.push_back({&sprite, sprite.getTexture(), &image});
  if (drawLockNum_ < kStepsPerRefresh) return;

  // An eraser paints several sprites in turn. All are brought up to date, or the third step could always fall to the
  // same one.
  drawLockNum_ = 0;
  for (const Unseen& paint : std::exchange(unseen_, {})) {
    if (paint.sprite && paint.sprite->getTexture().get() == paint.texture) paint.sprite->showPainting(*paint.image);
  }
}

}  // namespace sb
